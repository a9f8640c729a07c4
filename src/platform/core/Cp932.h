#pragma once

#include <QByteArray>
#include <QString>

// The code page of every file the program reads or writes, so that the files stay
// byte-compatible with the ones written on Japanese Windows systems.
namespace Cp932 {

// A character the code page lacks becomes "?"; the rest of the text is still converted.
QByteArray encode(const QString& text);

// A byte sequence that is not valid in the code page becomes U+FFFD; the rest is still converted.
QString decode(const QByteArray& bytes);

} // namespace Cp932
