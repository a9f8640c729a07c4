#include "trouble_codes/core/UsableCodeReply.h"

#include "platform/core/ReplyLines.h"
#include "trouble_codes/core/ReplyAnswers.h"

#include <algorithm>
#include <functional>

namespace {

bool anyAnswer(const QString& reply, const std::function<bool(const QStringList&)>& test)
{
    const QList<QStringList> answers = ReplyAnswers(reply);
    return std::any_of(answers.begin(), answers.end(), test);
}

bool answersUnderHeader(const QString& reply, const QString& header)
{
    return anyAnswer(reply, [&header](const QStringList& bytes) { return !bytes.isEmpty() && bytes.first() == header; });
}

bool refusesPendingCodes(const QString& reply, const QString& header)
{
    if (header != QLatin1String("47"))
        return false;
    return anyAnswer(reply, [](const QStringList& bytes) {
        return bytes.size() >= 2 && bytes[0] == QLatin1String("7F") && bytes[1] == QLatin1String("07");
    });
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
    return answersUnderHeader(reply, header) || refusesPendingCodes(reply, header)
        || (!codesReported && saysNoData(reply));
}
