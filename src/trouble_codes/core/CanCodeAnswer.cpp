/*
 * Recognises a reply in the CAN form and joins its byte pairs into codes.
 */
#include "trouble_codes/core/CanCodeAnswer.h"

#include "trouble_codes/core/OlderAnswerLayout.h"

namespace {

// Header and count byte come before the pairs.
constexpr int kFirstPair = 2;

int codeCount(const QStringList& bytes)
{
    // Text that is not hexadecimal counts as 0.
    return bytes.at(1).toInt(nullptr, 16);
}

} // namespace

bool IsCanCodeAnswer(const QStringList& bytes, const QString& header)
{
    // The size test comes first so that both reads are in range; a count of 2 needs 6 bytes.
    return bytes.size() >= kFirstPair && bytes.at(0) == header
        && bytes.size() == kFirstPair + 2 * codeCount(bytes) && !IsOlderAnswerLayout(bytes, header);
}

QStringList CanAnswerCodes(const QStringList& bytes)
{
    QStringList codes;
    for (int i = kFirstPair; i + 1 < bytes.size(); i += 2)
        codes << bytes.at(i) + bytes.at(i + 1);
    return codes;
}
