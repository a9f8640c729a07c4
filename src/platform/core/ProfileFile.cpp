#include "platform/core/ProfileFile.h"

#include "platform/core/FileRewrite.h"
#include "platform/core/ProfileSyntax.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <optional>

using namespace ProfileSyntax;

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// The first section of a name: its lines after the header, up to the next header.
struct Section
{
    bool found = false;
    qsizetype bodyBegin = 0;
    qsizetype bodyEnd = 0;
    // Where a new key goes: after the section's last line that is not blank.
    qsizetype insertAt = 0;
};

Section findSection(QByteArrayView content, QByteArrayView name)
{
    Section section;
    for (qsizetype at = 0; at < content.size();) {
        const Line line = lineAt(content, at);
        at = line.next;
        QByteArrayView header;
        const bool isHeader = sectionHeader(textOf(content, line), &header);
        if (section.found && isHeader) {
            section.bodyEnd = line.begin;
            return section;
        }
        if (section.found && !trimBlanks(textOf(content, line)).isEmpty())
            section.insertAt = line.next;
        if (!section.found && isHeader && sameName(header, name)) {
            section.found = true;
            section.bodyBegin = section.insertAt = line.next;
        }
    }
    section.bodyEnd = section.found ? content.size() : section.bodyBegin;
    return section;
}

// Calls `visit`(line, name of its key, position of its "=") for each key line of the
// section, in file order.
template <typename Visit>
void forEachKeyLine(QByteArrayView content, const Section& section, Visit visit)
{
    for (qsizetype at = section.bodyBegin; at < section.bodyEnd;) {
        const Line line = lineAt(content, at);
        at = line.next;
        const QByteArrayView text = textOf(content, line);
        const qsizetype equals = equalsSign(text);
        if (equals >= 0)
            visit(line, trimBlanks(text.first(equals)), equals);
    }
}

QByteArray withoutQuotes(QByteArrayView value)
{
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
                        && value.back() == value.front();
    return (quoted ? value.sliced(1, value.size() - 2) : value).toByteArray();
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

// A line break would end the line early and let the rest stand as lines of their
// own: a value taken from a file name could then add sections and keys.
bool holdsLineBreak(const QByteArray& text)
{
    return text.contains('\r') || text.contains('\n');
}

// The keys to be written, each once with its last value, in the order first named, and
// which of them the file holds already.
struct PendingKeys
{
    QHash<QByteArray, qsizetype> index;
    ProfileFile::KeyValues entries;
    QList<bool> done;
};

PendingKeys pendingKeys(const ProfileFile::KeyValues& values)
{
    PendingKeys keys;
    for (const auto& [key, value] : values) {
        const QByteArray name = comparedName(key);
        const auto found = keys.index.constFind(name);
        if (found != keys.index.constEnd()) {
            keys.entries[*found].second = value;
            continue;
        }
        keys.index.insert(name, keys.entries.size());
        keys.entries.append({key, value});
    }
    keys.done.fill(false, keys.entries.size());
    return keys;
}

// The new lines for the keys the file does not hold yet, after a line end for the line
// before them when that has none.
QByteArray addedLines(QByteArrayView content, qsizetype at, const QByteArray& header,
                      const PendingKeys& keys)
{
    QByteArray lines;
    if (at > 0 && content[at - 1] != '\n')
        lines += content[at - 1] == '\r' ? QByteArray("\n") : kLineEnd;
    lines += header;
    for (qsizetype i = 0; i < keys.entries.size(); ++i) {
        if (!keys.done[i])
            lines += keys.entries[i].first + '=' + keys.entries[i].second + kLineEnd;
    }
    return lines;
}

QByteArray withValues(const QByteArray& content, const QByteArray& sectionName,
                      const ProfileFile::KeyValues& values)
{
    PendingKeys keys = pendingKeys(values);
    const Section section = findSection(content, sectionName);
    QByteArray updated;
    qsizetype copied = 0;
    forEachKeyLine(content, section, [&](const Line& line, QByteArrayView name, qsizetype equals) {
        const auto found = keys.index.constFind(comparedName(name));
        if (found == keys.index.constEnd() || keys.done[*found])
            return;
        keys.done[*found] = true;
        const qsizetype valueBegin = line.begin + equals + 1;
        updated += QByteArrayView(content).sliced(copied, valueBegin - copied);
        updated += keys.entries[*found].second;
        copied = line.textEnd;
    });
    if (keys.done.contains(false)) {
        const qsizetype at = section.found ? section.insertAt : content.size();
        const QByteArray header = section.found ? QByteArray() : '[' + sectionName + ']' + kLineEnd;
        updated += QByteArrayView(content).sliced(copied, at - copied);
        updated += addedLines(content, at, header, keys);
        copied = at;
    }
    return updated.append(QByteArrayView(content).sliced(copied));
}

} // namespace

namespace ProfileFile {

QByteArray getPrivateProfileString(const QByteArray& section, const QByteArray& key,
                                   const QByteArray& defaultValue, int size,
                                   const QString& path)
{
    return getPrivateProfileStrings(section, {key}, defaultValue, size, path).first();
}

QList<QByteArray> getPrivateProfileStrings(const QByteArray& section, const QList<QByteArray>& keys,
                                           const QByteArray& defaultValue, int size,
                                           const QString& path)
{
    if (size <= 0)
        return QList<QByteArray>(keys.size());
    // Compared name -> the value of the first line of that key; empty until found.
    QHash<QByteArray, std::optional<QByteArray>> found;
    for (const QByteArray& key : keys)
        found.insert(comparedName(key), std::nullopt);
    QByteArray content;
    if (readContent(path, &content)) {
        forEachKeyLine(content, findSection(content, section),
                       [&](const Line& line, QByteArrayView name, qsizetype equals) {
                           const auto wanted = found.find(comparedName(name));
                           if (wanted == found.end() || wanted->has_value())
                               return;
                           const QByteArrayView text = textOf(content, line);
                           *wanted = withoutQuotes(trimBlanks(text.sliced(equals + 1)));
                       });
    }
    QList<QByteArray> values;
    values.reserve(keys.size());
    for (const QByteArray& key : keys)
        values.append(found.value(comparedName(key)).value_or(defaultValue).left(size - 1));
    return values;
}

bool writePrivateProfileString(const QByteArray& section, const QByteArray& key,
                               const QByteArray& value, const QString& path)
{
    return writePrivateProfileSection(section, {{key, value}}, path);
}

bool writePrivateProfileSection(const QByteArray& section, const KeyValues& values,
                                const QString& path)
{
    if (holdsLineBreak(section))
        return false;
    for (const auto& [key, value] : values) {
        if (holdsLineBreak(key) || holdsLineBreak(value))
            return false;
    }
    QByteArray content;
    if (!readContent(path, &content))
        return false;
    const QByteArray updated = withValues(content, section, values);
    if (updated == content && QFileInfo::exists(path))
        return true;
    return FileRewrite::rewrite(path, updated);
}

} // namespace ProfileFile
