/*
 * Converts single hex digits by their code unit, and tests whole texts by the same rule.
 */
#include "trouble_codes/core/HexDigit.h"

#include <algorithm>

std::optional<int> HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return std::nullopt;
}

bool IsHexText(const QString& text)
{
    // The empty test is needed because all_of is true for an empty range.
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return HexDigitValue(c).has_value(); });
}
