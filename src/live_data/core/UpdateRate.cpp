#include "live_data/core/UpdateRate.h"

#include "platform/core/NumberText.h"

namespace {

constexpr float kSecondsPerDay = 86400.0f;
constexpr int kSingleDigits = 7;

// The double nearest to the single's shortest decimal reading. QString's conversion is
// the C locale's, whatever the process locale is.
double asSingleReads(float value)
{
    return QString::number(static_cast<double>(value), 'g', kSingleDigits).toDouble();
}

} // namespace

float UpdateRate::next(float nowSecondsSinceMidnight)
{
    float elapsed = nowSecondsSinceMidnight - sngLastTick;
    if (elapsed < 0)
        elapsed += kSecondsPerDay;
    sngLastTick = nowSecondsSinceMidnight;
    if (elapsed > 0)
        m_lastRate = 1.0f / elapsed;
    return m_lastRate;
}

QString UpdateRate::Text(float rate, const QLocale& locale)
{
    return FormatFixed1(asSingleReads(rate), locale);
}
