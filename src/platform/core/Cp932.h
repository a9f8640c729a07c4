#pragma once

#include <QByteArray>
#include <QString>

// The code page of every file the program reads or writes, so that the files stay
// byte-compatible with the ones written on Japanese Windows systems.
namespace Cp932 {

// A character the code page lacks becomes "?"; the rest of the text is still converted.
// A byte that decode() could not read is written back as that byte.
QByteArray encode(const QString& text);

// A byte that is not valid text in the code page becomes a character of the private
// block U+F700 to U+F7FF that stands for it; the rest is still converted. So decoding
// and encoding again gives back any bytes whatever.
QString decode(const QByteArray& bytes);

} // namespace Cp932
