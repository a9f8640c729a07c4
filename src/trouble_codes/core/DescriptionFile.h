#pragma once

#include <QString>
#include <QStringList>

// The lines of a description file (CP932 text) that contain `key`, whole and in file order,
// compared exactly and with case. A line ends at CR, CR LF or LF, and the line end is not
// part of it. An empty key matches every line that is not empty. A file that is missing
// or cannot be read gives no lines.
QStringList MatchingLines(const QString& path, const QString& key);
