#include "platform/core/ProfileFile.h"

#include "platform/core/WriteAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// One line of the file, split from its line end so that the line end is kept as found.
struct Line
{
    QByteArray text;
    QByteArray ending;
};

QList<Line> splitLines(const QByteArray& content)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype newline = content.indexOf('\n', start);
        const qsizetype end = newline < 0 ? content.size() : newline;
        Line line{content.mid(start, end - start), newline < 0 ? QByteArray() : "\n"};
        if (line.text.endsWith('\r')) {
            line.text.chop(1);
            line.ending.prepend('\r');
        }
        lines.append(line);
        start = end + 1;
    }
    return lines;
}

QByteArray joinLines(const QList<Line>& lines)
{
    QByteArray content;
    for (const Line& line : lines)
        content += line.text + line.ending;
    return content;
}

// Lead bytes of the two-byte characters of CP932; their second byte may look like
// "[", "]" or a letter and must not be taken for one.
bool isLeadByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

qsizetype indexOfSingleByte(const QByteArray& text, char wanted, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == wanted)
            return i;
        if (isLeadByte(text[i]))
            ++i;
    }
    return -1;
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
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

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimBlanks(const QByteArray& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QByteArray withoutQuotes(const QByteArray& value)
{
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
                        && value.back() == value.front();
    return quoted ? value.mid(1, value.size() - 2) : value;
}

bool sectionHeader(const QByteArray& text, QByteArray* name)
{
    const QByteArray trimmed = trimBlanks(text);
    if (!trimmed.startsWith('['))
        return false;
    const qsizetype close = indexOfSingleByte(trimmed, ']', 1);
    if (close < 0)
        return false;
    *name = trimBlanks(trimmed.mid(1, close - 1));
    return true;
}

// The position of the "=" of a key line, or -1 for any other line.
qsizetype equalsSign(const QByteArray& text)
{
    if (trimBlanks(text).startsWith(';'))
        return -1;
    return indexOfSingleByte(text, '=', 0);
}

bool isKeyLine(const QByteArray& text, const QByteArray& key)
{
    const qsizetype equals = equalsSign(text);
    return equals >= 0 && sameName(trimBlanks(text.left(equals)), key);
}

// The first key line of that name in any section of that name, in file order; -1 if none.
qsizetype findKey(const QList<Line>& lines, const QByteArray& section, const QByteArray& key)
{
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray name;
        if (sectionHeader(lines[i].text, &name))
            inSection = sameName(name, section);
        else if (inSection && isKeyLine(lines[i].text, key))
            return i;
    }
    return -1;
}

// Where a new key of the first section named `section` goes: after its last line that is
// not blank. -1 when there is no such section.
qsizetype findInsertPoint(const QList<Line>& lines, const QByteArray& section)
{
    for (qsizetype header = 0; header < lines.size(); ++header) {
        QByteArray name;
        if (!sectionHeader(lines[header].text, &name) || !sameName(name, section))
            continue;
        qsizetype last = header;
        for (qsizetype i = header + 1; i < lines.size(); ++i) {
            if (sectionHeader(lines[i].text, &name))
                break;
            if (!trimBlanks(lines[i].text).isEmpty())
                last = i;
        }
        return last + 1;
    }
    return -1;
}

void insertLine(QList<Line>& lines, qsizetype at, const QByteArray& text)
{
    if (at > 0 && !lines[at - 1].ending.contains('\n'))
        lines[at - 1].ending = kLineEnd;
    lines.insert(at, Line{text, kLineEnd});
}

void setValue(QList<Line>& lines, const QByteArray& section, const QByteArray& key,
              const QByteArray& value)
{
    const qsizetype keyLine = findKey(lines, section, key);
    if (keyLine >= 0) {
        QByteArray& text = lines[keyLine].text;
        text = text.left(equalsSign(text) + 1) + value;
        return;
    }
    const QByteArray newKey = key + '=' + value;
    const qsizetype insertAt = findInsertPoint(lines, section);
    if (insertAt >= 0) {
        insertLine(lines, insertAt, newKey);
        return;
    }
    insertLine(lines, lines.size(), '[' + section + ']');
    insertLine(lines, lines.size(), newKey);
}

// The whole file, or an empty one when it does not exist. False when it exists but
// cannot be read.
bool readContent(const QString& path, QByteArray* content)
{
    QFile file(path);
    if (!file.exists()) {
        content->clear();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *content = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool mayReplace(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists() && !WriteAccess::allowsWriting(file))
        return false;
    return WriteAccess::allowsWriting(QFileInfo(file.absolutePath()));
}

// Written beside the old file and then renamed over it, so that a failure halfway
// (a full disk) leaves the old file whole.
bool saveContent(const QString& path, const QByteArray& content)
{
    if (!mayReplace(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Without a commit the destructor throws the new text away.
    return file.write(content) == content.size() && file.commit();
}

} // namespace

namespace ProfileFile {

QByteArray getPrivateProfileString(const QByteArray& section, const QByteArray& key,
                                   const QByteArray& defaultValue, int size,
                                   const QString& path)
{
    if (size <= 0)
        return QByteArray();
    QByteArray value = defaultValue;
    QByteArray content;
    if (readContent(path, &content)) {
        const QList<Line> lines = splitLines(content);
        const qsizetype keyLine = findKey(lines, section, key);
        if (keyLine >= 0) {
            const QByteArray& text = lines[keyLine].text;
            value = withoutQuotes(trimBlanks(text.mid(equalsSign(text) + 1)));
        }
    }
    return value.left(size - 1);
}

bool writePrivateProfileString(const QByteArray& section, const QByteArray& key,
                               const QByteArray& value, const QString& path)
{
    // A line break would end the line early and let the rest stand as lines of their
    // own: a value taken from a file name could then add sections and keys.
    for (const QByteArray* text : {&section, &key, &value}) {
        if (text->contains('\r') || text->contains('\n'))
            return false;
    }
    QByteArray content;
    if (!readContent(path, &content))
        return false;
    QList<Line> lines = splitLines(content);
    setValue(lines, section, key, value);
    const QByteArray updated = joinLines(lines);
    if (updated == content && QFileInfo::exists(path))
        return true;
    return saveContent(path, updated);
}

} // namespace ProfileFile
