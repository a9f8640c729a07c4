#include "trouble_codes/core/HeaderTokenPairs.h"

#include "trouble_codes/core/OlderAnswerLayout.h"

#include <QList>

namespace {

constexpr int kMaxStoredHeaders = 10;
constexpr int kPairsPerHeader = 3;

// The first four characters of two tokens joined; empty when the pair runs past the end.
QString rawCode(const QStringList& tokens, int i)
{
    if (i + 1 >= tokens.size())
        return QString();
    return (tokens.at(i) + tokens.at(i + 1)).left(4);
}

QStringList singleHeaderCodes(const QStringList& tokens)
{
    QStringList codes;
    const int last = tokens.size() - 1;
    for (int i = 1; i <= last - 1 && codes.size() < kMaxRawCodes; i += 2)
        codes << rawCode(tokens, i);
    return codes;
}

QStringList perHeaderCodes(const QStringList& tokens, const QList<int>& headerPositions)
{
    QStringList codes;
    for (const int position : headerPositions) {
        for (int pair = 0; pair < kPairsPerHeader; ++pair) {
            if (codes.size() == kMaxRawCodes)
                return codes;
            codes << rawCode(tokens, position + 1 + 2 * pair);
        }
    }
    return codes;
}

// Headers after the tenth are dropped. Answers laid out in sevens have their headers by
// position; in any other line every byte equal to the header counts as one.
QList<int> headerPositions(const QStringList& tokens, const QString& header)
{
    const bool inSevens = IsOlderAnswerLayout(tokens, header);
    const int step = inSevens ? kOlderAnswerLength : 1;
    QList<int> positions;
    for (int i = 0; i < tokens.size() && positions.size() < kMaxStoredHeaders; i += step) {
        if (inSevens || tokens.at(i) == header)
            positions << i;
    }
    return positions;
}

} // namespace

CodePairs PairsAfterHeaderTokens(const QStringList& tokens, const QString& header, bool doubtTest)
{
    const QList<int> positions = headerPositions(tokens, header);
    CodePairs result;
    result.doubtful = doubtTest && positions.size() > 1 && positions.at(1) - positions.at(0) < kOlderAnswerLength;
    result.rawCodes = positions.size() == 1 ? singleHeaderCodes(tokens) : perHeaderCodes(tokens, positions);
    return result;
}
