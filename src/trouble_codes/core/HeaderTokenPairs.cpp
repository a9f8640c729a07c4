#include "trouble_codes/core/HeaderTokenPairs.h"

#include <QList>

namespace {

constexpr int kMaxStoredHeaders = 10;
constexpr int kPairsPerHeader = 3;
constexpr int kHeaderSpacing = 1 + 2 * kPairsPerHeader;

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

} // namespace

CodePairs PairsAfterHeaderTokens(const QStringList& tokens, const QString& header, bool doubtTest)
{
    // Headers after the tenth are dropped; the form only asks for one header or more.
    QList<int> headerPositions;
    for (int i = 0; i < tokens.size() && headerPositions.size() < kMaxStoredHeaders; ++i) {
        if (tokens.at(i) == header)
            headerPositions << i;
    }

    CodePairs result;
    result.doubtful = doubtTest && headerPositions.size() > 1
        && headerPositions.at(1) - headerPositions.at(0) < kHeaderSpacing;
    result.rawCodes = headerPositions.size() == 1 ? singleHeaderCodes(tokens)
                                                  : perHeaderCodes(tokens, headerPositions);
    return result;
}
