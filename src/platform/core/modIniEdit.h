#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The only access to setting.ini in the program folder. Every call goes to the file (no
// cache), so a value another program writes is seen by the next read. Nothing about the
// file is reported to the user here: a missing or unreadable file reads as empty, and a
// failed WriteIni is lost.

// The stored value, or "" when the file, the section or the key is missing; a value longer
// than 1023 bytes in the file comes back cut to its first 1023 bytes.
QString ReadIni(const QString& section, const QString& key);

// The values of several keys of one section, in the order of `keys`, each as ReadIni
// gives it, reading the file once.
QStringList ReadIniValues(const QString& section, const QStringList& keys);

// Replaces the key's value, or adds the key (and its section, and the file).
void WriteIni(const QString& section, const QString& key, const QString& value);

// Keys of one section and their values.
using IniValues = QList<std::pair<QString, QString>>;

// Writes the keys as that many WriteIni calls would, reading and writing the file once.
// True when the file holds them afterwards; callers that tell the user check it.
bool WriteIniValues(const QString& section, const IniValues& values);
