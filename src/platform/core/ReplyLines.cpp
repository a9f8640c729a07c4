/*
 * Takes an adapter reply apart into lines and words, and finds the answer to a request by its
 * leading words. FirstLineBeginningWith splits the lines, then each line's words, so whole words
 * are compared: "410C" does not begin with {"41", "0C"}.
 */
#include "platform/core/ReplyLines.h"

#include <QRegularExpression>

QStringList ReplyLines(const QString& reply)
{
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    return reply.split(lineEnd, Qt::SkipEmptyParts);
}

QStringList LineWords(const QString& line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool WordsBeginWith(const QStringList& words, const QStringList& header)
{
    // Keeps the index below within words. An empty header matches any line.
    if (words.size() < header.size())
        return false;
    for (int i = 0; i < header.size(); ++i) {
        if (words.at(i).compare(header.at(i), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

bool LineBeginsWith(const QString& line, const QStringList& header)
{
    return WordsBeginWith(LineWords(line), header);
}

std::optional<QString> FirstLineBeginningWith(const QString& reply, const QStringList& header)
{
    for (const QString& line : ReplyLines(reply)) {
        if (LineBeginsWith(line, header))
            return line;
    }
    return std::nullopt;
}
