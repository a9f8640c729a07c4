#pragma once

#include <QByteArray>
#include <QByteArrayView>

// How a profile file's lines read: "[section]" headers, "key=value" lines and ";"
// comments, in CP932 bytes. Names are matched without regard to ASCII case; the second
// byte of a two-byte character is compared exactly, and it is never taken for "[", "]",
// "=" or a letter.
namespace ProfileSyntax {

// One line of a file: its text [begin, textEnd) and its line end [textEnd, next). A CR
// before the LF (or at the very end of the file) belongs to the line end.
struct Line
{
    qsizetype begin = 0;
    qsizetype textEnd = 0;
    qsizetype next = 0;
};

// The line that starts at `begin`, which lies inside `content`.
Line lineAt(QByteArrayView content, qsizetype begin);
QByteArrayView textOf(QByteArrayView content, const Line& line);

QByteArrayView trimBlanks(QByteArrayView text);
// The name between the brackets of a section header, blanks trimmed; false for any
// other line.
bool sectionHeader(QByteArrayView text, QByteArrayView* name);
// The position of the "=" of a key line, or -1 for any other line (comments included).
qsizetype equalsSign(QByteArrayView text);
// The name as it is compared: ASCII letters in lower case.
QByteArray comparedName(QByteArrayView name);
bool sameName(QByteArrayView a, QByteArrayView b);

} // namespace ProfileSyntax
