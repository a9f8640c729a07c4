/*
 * Reads hex digits one at a time through HexDigitValue(), so that the text check and the number
 * reader agree on what a digit is.
 */
#include "platform/core/HexDigit.h"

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
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return HexDigitValue(c).has_value(); });
}

namespace {

bool isSkippedInsideNumber(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

} // namespace

std::optional<quint32> LeadingHexValue(QStringView text)
{
    quint64 value = 0;
    // "1 A\rF" gives 26: the blank is skipped and the carriage return ends the number.
    for (const QChar c : text) {
        if (isSkippedInsideNumber(c))
            continue;
        const std::optional<int> digit = HexDigitValue(c);
        if (!digit)
            break;
        value = value * 16 + static_cast<quint64>(*digit);
        // Tested after each digit, so the 64-bit value stays below 36 bits and cannot wrap.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return static_cast<quint32>(value);
}
