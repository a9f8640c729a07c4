/*
 * Asks the test's function at each reading and remembers the second it returned.
 */
#include "support/DrivenClock.h"

#include <utility>

DrivenClock::DrivenClock(Seconds seconds, int waitMsecs) : m_seconds(std::move(seconds)), m_waitMsecs(waitMsecs) {}

qint64 DrivenClock::currentSecond()
{
    m_last = m_seconds();
    return m_last;
}
