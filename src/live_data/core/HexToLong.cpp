/*
 * Turns "&h" text into a number by checking its prefix and length first, then adding up the
 * two-character groups.
 */
#include "live_data/core/HexToLong.h"

#include "platform/core/HexDigit.h"

namespace {

constexpr int kGroupLength = 2;
// Three groups reach at most 16777215, so the sum below cannot overflow a qint32.
constexpr int kMostGroups = 3;

qint32 groupValue(QStringView group)
{
    // Two characters never overflow.
    return static_cast<qint32>(LeadingHexValue(group).value_or(0));
}

bool hasHexPrefix(const QString& text)
{
    return text.startsWith(QLatin1String("&h")) || text.startsWith(QLatin1String("&H"));
}

} // namespace

qint32 HexToLong(const QString& text)
{
    if (!hasHexPrefix(text))
        return 0;
    const QStringView rest = QStringView(text).mid(2);
    const qsizetype groups = rest.size() / kGroupLength;
    if (rest.size() % kGroupLength != 0 || groups < 1 || groups > kMostGroups)
        return 0;
    qint32 result = 0;
    // "&h1AF8" gives 26, then 26 * 256 + 248 = 6904.
    for (qsizetype i = 0; i < groups; ++i)
        result = result * 256 + groupValue(rest.mid(i * kGroupLength, kGroupLength));
    return result;
}
