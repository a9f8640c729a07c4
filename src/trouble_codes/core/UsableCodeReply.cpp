/*
 * Decides whether a code reply can be shown, looking first at the answers cut from it and then,
 * only when no codes were reported, at its status lines. One answering unit is enough, even if
 * others refuse.
 */
#include "trouble_codes/core/UsableCodeReply.h"

#include "platform/core/ReplyLines.h"
#include "trouble_codes/core/ReplyAnswers.h"

#include <algorithm>

namespace {

// The car answered under the header, or (for 07) refused the service.
bool answersTheRequest(const QStringList& bytes, const QString& header)
{
    // A count line without frames leaves an empty answer, on which first() must not be called.
    if (bytes.isEmpty())
        return false;
    if (bytes.first() == header)
        return true;
    return header == QLatin1String("47") && bytes.size() >= 2 && bytes[0] == QLatin1String("7F")
        && bytes[1] == QLatin1String("07");
}

bool saysNoData(const QString& reply)
{
    static const QStringList kNoData{QStringLiteral("NO"), QStringLiteral("DATA")};
    const QStringList lines = ReplyLines(reply);
    // ReplyAnswers drops status lines, so NO DATA is sought in the raw lines, and the line must
    // hold just these two words.
    return std::any_of(lines.begin(), lines.end(),
                       [](const QString& line) { return LineWords(line) == kNoData; });
}

} // namespace

bool IsUsableCodeReply(const QString& reply, const QString& header, bool codesReported)
{
    const QList<QStringList> answers = ReplyAnswers(reply);
    const bool answered = std::any_of(answers.begin(), answers.end(),
                                      [&header](const QStringList& bytes) { return answersTheRequest(bytes, header); });
    return answered || (!codesReported && saysNoData(reply));
}
