#pragma once

#include <QString>

// The only access to setting.ini in the program folder. Every call goes to the file (no
// cache), so a value another program writes is seen by the next read. Nothing about the
// file is ever reported: a missing or unreadable file reads as empty, a failed write is lost.

// The stored value, or "" when the file, the section or the key is missing; a value longer
// than 1023 bytes in the file comes back cut to its first 1023 bytes.
QString ReadIni(const QString& section, const QString& key);

// Replaces the key's value, or adds the key (and its section, and the file).
void WriteIni(const QString& section, const QString& key, const QString& value);
