/*
 * Rewrites the first hex digit of a raw code as a letter and a digit.
 */
#include "trouble_codes/core/FormatTroubleCode.h"

#include "platform/core/HexDigit.h"

#include <optional>

QString FormatTroubleCode(const QString& raw)
{
    if (raw.isEmpty())
        return raw;
    const std::optional<int> first = HexDigitValue(raw.at(0));
    if (!first)
        return raw;
    static const char kSystemLetters[] = "PCBU";
    // For 9A12 the digit is 9, binary 1001: 9 >> 2 is 2, which picks B, and 9 & 3 is 1. A digit is
    // at most 15, so the index stays within 0 to 3.
    return QLatin1Char(kSystemLetters[*first >> 2]) + QString::number(*first & 3) + raw.mid(1);
}
