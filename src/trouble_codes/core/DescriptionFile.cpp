#include "trouble_codes/core/DescriptionFile.h"

#include "platform/core/Cp932.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QStringList fileLines(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // CP932 trail bytes are never CR or LF, so the text may be split after decoding.
    // The lines are only shown, never written back.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return Cp932::withoutTwinMarks(Cp932::decode(file.readAll())).split(lineEnd);
}

} // namespace

QStringList MatchingLines(const QString& path, const QString& key)
{
    QStringList matches;
    for (const QString& line : fileLines(path)) {
        if (!line.isEmpty() && line.contains(key, Qt::CaseSensitive))
            matches << line;
    }
    return matches;
}
