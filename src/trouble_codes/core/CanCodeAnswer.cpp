#include "trouble_codes/core/CanCodeAnswer.h"

namespace {

// Header and count byte come before the pairs.
constexpr int kFirstPair = 2;

int codeCount(const QStringList& bytes)
{
    return bytes.at(1).toInt(nullptr, 16);
}

// The older protocols' answers, several on one line: a header every seven bytes.
constexpr int kOlderAnswerLength = 7;

bool looksLikeOlderAnswers(const QStringList& bytes, const QString& header)
{
    if (bytes.size() < 2 * kOlderAnswerLength || bytes.size() % kOlderAnswerLength != 0)
        return false;
    for (int i = 0; i < bytes.size(); i += kOlderAnswerLength) {
        if (bytes.at(i) != header)
            return false;
    }
    return true;
}

} // namespace

bool IsCanCodeAnswer(const QStringList& bytes, const QString& header)
{
    return bytes.size() >= kFirstPair && bytes.at(0) == header
        && bytes.size() == kFirstPair + 2 * codeCount(bytes) && !looksLikeOlderAnswers(bytes, header);
}

QStringList CanAnswerCodes(const QStringList& bytes)
{
    QStringList codes;
    for (int i = kFirstPair; i + 1 < bytes.size(); i += 2)
        codes << bytes.at(i) + bytes.at(i + 1);
    return codes;
}
