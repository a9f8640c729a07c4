#include "trouble_codes/core/UsableCodeReply.h"

#include "platform/core/ReplyLines.h"
#include "trouble_codes/core/ReplyAnswers.h"

#include <algorithm>

namespace {

bool answersUnderHeader(const QString& reply, const QString& header)
{
    const QList<QStringList> answers = ReplyAnswers(reply);
    return std::any_of(answers.begin(), answers.end(),
                       [&header](const QStringList& bytes) { return !bytes.isEmpty() && bytes.first() == header; });
}

bool saysNoData(const QString& reply)
{
    static const QStringList kNoData{QStringLiteral("NO"), QStringLiteral("DATA")};
    const QStringList lines = ReplyLines(reply);
    return std::any_of(lines.begin(), lines.end(),
                       [](const QString& line) { return LineWords(line) == kNoData; });
}

} // namespace

bool IsUsableCodeReply(const QString& reply, const QString& header, bool codesReported)
{
    return answersUnderHeader(reply, header) || (!codesReported && saysNoData(reply));
}
