/*
 * Counts real milliseconds less the held ones and divides them into short seconds.
 */
#include "support/ScaledClock.h"

ScaledClock::ScaledClock(int msecsPerSecond, qint64 startSecond)
    : m_msecsPerSecond(msecsPerSecond), m_startSecond(startSecond)
{
    m_elapsed.start();
}

qint64 ScaledClock::currentSecond()
{
    return m_startSecond + runningMsecs() / m_msecsPerSecond;
}

int ScaledClock::msecsToNextSecond()
{
    // With 40 ms to a second, 95 running ms give 40 - 15 + 1 = 26; the extra one carries the wait
    // past the boundary.
    return m_msecsPerSecond - static_cast<int>(runningMsecs() % m_msecsPerSecond) + 1;
}

double ScaledClock::elapsedSeconds() const
{
    return static_cast<double>(runningMsecs()) / m_msecsPerSecond;
}

qint64 ScaledClock::runningMsecs() const
{
    const qint64 now = m_elapsed.elapsed();
    if (m_held && m_held())
        m_heldMsecs += now - m_lookedAt;
    m_lookedAt = now;
    return now - m_heldMsecs;
}
