/*
 * Finds lines, section headers and key positions in the CP932 bytes of a profile file, and
 * compares names. Apart from comparedName nothing is copied: the views handed out point into the
 * caller's bytes and last no longer than those. A caller walks a file by passing each line's next
 * to lineAt until it reaches the content's size. Searches and comparisons step over two-byte
 * characters whole, so their text must start at a character boundary.
 */
#include "platform/core/ProfileSyntax.h"

namespace ProfileSyntax {

namespace {

// Lead bytes of the two-byte characters of CP932.
bool isLeadByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

qsizetype indexOfSingleByte(QByteArrayView text, char wanted, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == wanted)
            return i;
        // The second byte can look like an ASCII sign: in 0x83 0x5D the 0x5D equals "]", and
        // stopping there would cut a name in half.
        if (isLeadByte(text[i]))
            ++i;
    }
    return -1;
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

Line lineAt(QByteArrayView content, qsizetype begin)
{
    const qsizetype newline = content.indexOf('\n', begin);
    Line line;
    line.begin = begin;
    line.next = newline < 0 ? content.size() : newline + 1;
    line.textEnd = newline < 0 ? content.size() : newline;
    // For "a=1\r\n" read from 0, textEnd goes from 4 to 3 and next is 5. In an empty line the byte
    // before textEnd lies outside the line, so it is not looked at.
    if (line.textEnd > begin && content[line.textEnd - 1] == '\r')
        --line.textEnd;
    return line;
}

QByteArrayView textOf(QByteArrayView content, const Line& line)
{
    return content.sliced(line.begin, line.textEnd - line.begin);
}

QByteArrayView trimBlanks(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool sectionHeader(QByteArrayView text, QByteArrayView* name)
{
    const QByteArrayView trimmed = trimBlanks(text);
    if (!trimmed.startsWith('['))
        return false;
    // Text after the first "]" is ignored, so " [ A ] x" gives "A". "[]" is still a header, with
    // an empty name.
    const qsizetype close = indexOfSingleByte(trimmed, ']', 1);
    if (close < 0)
        return false;
    *name = trimBlanks(trimmed.sliced(1, close - 1));
    return true;
}

qsizetype equalsSign(QByteArrayView text)
{
    if (trimBlanks(text).startsWith(';'))
        return -1;
    // The position counts in the untrimmed text, so the caller can slice that text with it; "=x"
    // gives 0, which is not the -1 of a line without a key.
    return indexOfSingleByte(text, '=', 0);
}

QByteArray comparedName(QByteArrayView name)
{
    QByteArray compared(name.data(), name.size());
    for (qsizetype i = 0; i < compared.size(); ++i) {
        if (isLeadByte(compared[i]))
            ++i;
        else
            compared[i] = asciiLower(compared[i]);
    }
    return compared;
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // A lead byte at the very end has no partner and is compared by itself.
        if (isLeadByte(a[i]) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1])
                return false;
            ++i;
        } else if (asciiLower(a[i]) != asciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace ProfileSyntax
