#pragma once

#include <QByteArray>
#include <QString>

// The code page of every file the program reads or writes, so that the files stay
// byte-compatible with the ones written on Japanese Windows systems. Decoding and
// encoding again gives back any bytes whatever, so a record of what the adapter sent,
// or a value read from a file and written back, holds the very bytes that came.
namespace Cp932 {

// A character the code page lacks becomes "?"; the rest of the text is still converted.
// What decode() made of bytes it could not read, or of a twin code, is written back as
// those bytes.
QByteArray encode(const QString& text);

// A byte that is not valid text in the code page becomes a character of the private
// block U+F700 to U+F7FF that stands for it; the rest is still converted.
// Some characters have two or three codes (a kanji in row ED and again in row FA, for
// one); encode() writes the usual one. Each other code, its twin, reads
// as that same character followed by the variation selector U+FE00 (the first twin) or
// U+FE01 (the second), which is drawn as nothing and tells encode() which code came.
QString decode(const QByteArray& bytes);

// The text as the system's own conversion reads it, each twin its character alone: for
// text that becomes a file or folder name, is matched against one, or is shown. What
// comes of it is written with the usual codes, so a value to be written back unchanged
// keeps the text decode() gave.
QString withoutTwinMarks(const QString& text);

} // namespace Cp932
