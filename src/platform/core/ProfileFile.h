#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// Profile files ("[section]" lines followed by "key=value" lines), read and written the way
// the Windows profile functions do, so that files edited on either system behave the same.
// Names and values are raw bytes in the CP932 code page.
//
// - Section and key names are matched without regard to ASCII case (the second byte of a
//   two-byte character is compared exactly). Lines starting with ";" are comments.
// - Only the first section of a name counts, for reading and for writing; a later section
//   of the same name is kept as it is and never read.
// - A value is trimmed of surrounding blanks and tabs, and one pair of matching single or
//   double quotes around it is dropped.
// - Writing changes only the line of the key (or adds the key, its section and the file);
//   every other byte of the file stays as it was. Added lines end in CR LF.
namespace ProfileFile {

// Keys of one section and the values they get, in the order they are written.
using KeyValues = QList<std::pair<QByteArray, QByteArray>>;

// The value of `key` in `section`, or `defaultValue` when the file, the section or the key
// is missing or the file cannot be read; cut to fit a buffer of `size` bytes including
// the terminating NUL (so at most size - 1 bytes), as bytes, with no regard to characters.
QByteArray getPrivateProfileString(const QByteArray& section, const QByteArray& key,
                                   const QByteArray& defaultValue, int size,
                                   const QString& path);

// The values of several keys of one section, in the order of `keys`, each as
// getPrivateProfileString gives it; the file is read once for all of them.
QList<QByteArray> getPrivateProfileStrings(const QByteArray& section, const QList<QByteArray>& keys,
                                           const QByteArray& defaultValue, int size,
                                           const QString& path);

// Replaces the value of the first `key` of the first `section` of that name, or adds the
// key at the end of that section, or appends the section to the file, or creates the file.
// False when the file cannot be read or written (FileRewrite says how it is written), or
// when a text holds a line break, which writes nothing.
bool writePrivateProfileString(const QByteArray& section, const QByteArray& key,
                               const QByteArray& value, const QString& path);

// Writes several keys of one section as that many writes of one key would, but reads and
// writes the file once. A key named twice gets the later value.
bool writePrivateProfileSection(const QByteArray& section, const KeyValues& values,
                                const QString& path);

} // namespace ProfileFile
