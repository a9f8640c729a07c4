/*
 * Finds where a reply's data end by testing every token and keeping the last match.
 */
#include "live_data/core/LastDataPosition.h"

#include "platform/core/HexDigit.h"

namespace {

bool looksLikeHexByte(const QString& token)
{
    if (token.size() < 2)
        return false;
    const QStringView firstTwo = QStringView(token).left(2);
    // "00" needs its own test because its value, 0, also stands for unreadable text.
    return firstTwo == QLatin1String("00") || LeadingHexValue(firstTwo).value_or(0) > 0;
}

} // namespace

int LastDataPosition(const QStringList& tokens)
{
    int last = 0;
    for (int i = 0; i < tokens.size(); ++i) {
        if (looksLikeHexByte(tokens.at(i)))
            last = i;
    }
    return last;
}
