#pragma once

#include "post_install/core/OsVersionSource.h"

#include <QString>

inline const QString kVistaVersion = QStringLiteral("VISTA");
inline const QString kVersionCallFailed = QStringLiteral("Failed");

// The name of the running Windows version: "95", "98", "Me", "NT4", "2000", "XP", "2003",
// kVistaVersion for every NT 6 (a program without a manifest is told 6 by later systems
// too), an empty text for any other version, kVersionCallFailed when the call fails.
QString GetOSVersion(OsVersionSource& source);
