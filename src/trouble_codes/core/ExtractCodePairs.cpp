/*
 * Cuts a reply into answers, reads each in the CAN or the older form, and gathers their codes into
 * one result in answer order.
 */
#include "trouble_codes/core/ExtractCodePairs.h"

#include "trouble_codes/core/CanCodeAnswer.h"
#include "trouble_codes/core/HeaderTokenPairs.h"
#include "trouble_codes/core/ReplyAnswers.h"

namespace {

CodePairs answerPairs(const QStringList& answer, const QString& header, bool doubtTest)
{
    // The CAN form is tried first and is never marked doubtful; doubtTest reaches only the older
    // reading.
    if (IsCanCodeAnswer(answer, header))
        return {CanAnswerCodes(answer), false};
    return PairsAfterHeaderTokens(answer, header, doubtTest);
}

} // namespace

CodePairs ExtractCodePairs(const QString& reply, const QString& header, bool doubtTest)
{
    CodePairs result;
    for (const QStringList& answer : ReplyAnswers(reply)) {
        const CodePairs pairs = answerPairs(answer, header, doubtTest);
        result.rawCodes << pairs.rawCodes;
        result.doubtful = result.doubtful || pairs.doubtful;
    }
    // The older reading caps each answer on its own, so several answers together can still exceed
    // the limit.
    result.rawCodes = result.rawCodes.mid(0, kMaxRawCodes);
    return result;
}
