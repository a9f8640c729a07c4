#include "trouble_codes/core/ExtractCodePairs.h"

#include "trouble_codes/core/CanCodeAnswer.h"
#include "trouble_codes/core/HeaderTokenPairs.h"
#include "trouble_codes/core/ReplyAnswers.h"

#include <algorithm>

namespace {

CodePairs answerPairs(const QStringList& answer, const QString& header, bool doubtTest)
{
    if (IsCanCodeAnswer(answer, header))
        return {CanAnswerCodes(answer), false};
    return PairsAfterHeaderTokens(answer.join(QLatin1Char(' ')), header, doubtTest);
}

CodePairs pairsPerAnswer(const QList<QStringList>& answers, const QString& header, bool doubtTest)
{
    CodePairs result;
    for (const QStringList& answer : answers) {
        const CodePairs pairs = answerPairs(answer, header, doubtTest);
        result.rawCodes << pairs.rawCodes;
        result.doubtful = result.doubtful || pairs.doubtful;
    }
    result.rawCodes = result.rawCodes.mid(0, kMaxRawCodes);
    return result;
}

} // namespace

CodePairs ExtractCodePairs(const QString& reply, const QString& header, bool doubtTest)
{
    const QList<QStringList> answers = ReplyAnswers(reply);
    const bool anyCan = std::any_of(answers.begin(), answers.end(), [&](const QStringList& answer) {
        return IsCanCodeAnswer(answer, header);
    });
    if (!anyCan)
        return PairsAfterHeaderTokens(reply, header, doubtTest);
    return pairsPerAnswer(answers, header, doubtTest);
}
