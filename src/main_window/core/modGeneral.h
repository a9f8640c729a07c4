#pragma once

#include <QString>

// Makes sure the folder `path` exists, creating every missing folder along it from the
// root down. True when the path exists afterwards (a plain file of that name counts),
// False when creating one of its folders failed; folders made before a failure remain.
// Never throws and reports nothing.
bool EnsureFolder(const QString& path);
