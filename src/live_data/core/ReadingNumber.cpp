/*
 * Carries a decoded value as a double along with a flag that decides how its text is made.
 */
#include "live_data/core/ReadingNumber.h"

#include "platform/core/NumberText.h"

ReadingNumber ReadingNumber::Whole(qint32 value)
{
    return ReadingNumber(value, true);
}

ReadingNumber ReadingNumber::Double(double value)
{
    return ReadingNumber(value, false);
}

ReadingNumber::ReadingNumber(double value, bool whole)
    : m_value(value)
    , m_whole(whole)
{
}

double ReadingNumber::value() const
{
    return m_value;
}

QString ReadingNumber::text(const QLocale& locale) const
{
    // The cast loses nothing, since only Whole sets the flag, from a qint32.
    if (m_whole)
        return NumberText(static_cast<qint64>(m_value));
    return NumberText(m_value, locale);
}
