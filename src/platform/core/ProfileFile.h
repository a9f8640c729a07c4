#pragma once

#include <QByteArray>
#include <QString>

// Profile files ("[section]" lines followed by "key=value" lines), read and written the way
// the Windows profile functions do, so that files edited on either system behave the same.
// Names and values are raw bytes in the CP932 code page.
//
// - Section and key names are matched without regard to ASCII case (the second byte of a
//   two-byte character is compared exactly). Lines starting with ";" are comments.
// - A value is trimmed of surrounding blanks and tabs, and one pair of matching single or
//   double quotes around it is dropped.
// - Writing changes only the line of the key (or adds the key, its section and the file);
//   every other byte of the file stays as it was. Added lines end in CR LF.
namespace ProfileFile {

// The value of `key` in `section`, or `defaultValue` when the file, the section or the key
// is missing or the file cannot be read; cut to fit a buffer of `size` bytes including
// the terminating NUL (so at most size - 1 bytes), as bytes, with no regard to characters.
QByteArray getPrivateProfileString(const QByteArray& section, const QByteArray& key,
                                   const QByteArray& defaultValue, int size,
                                   const QString& path);

// Replaces the value of the first `key` found in a `section` of that name, or adds the key
// at the end of the first such section, or appends the section to the file, or creates the
// file. False when the file cannot be read or written, or when a text holds a line break;
// the file on disk is then unchanged.
// A file or folder that nobody may write to is left alone even by the superuser, as the
// read-only mark works on Windows.
bool writePrivateProfileString(const QByteArray& section, const QByteArray& key,
                               const QByteArray& value, const QString& path);

} // namespace ProfileFile
