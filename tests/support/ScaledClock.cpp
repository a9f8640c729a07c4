#include "support/ScaledClock.h"

ScaledClock::ScaledClock(int msecsPerSecond, qint64 startSecond)
    : m_msecsPerSecond(msecsPerSecond), m_startSecond(startSecond)
{
    m_elapsed.start();
}

qint64 ScaledClock::currentSecond()
{
    return m_startSecond + m_elapsed.elapsed() / m_msecsPerSecond;
}

int ScaledClock::msecsToNextSecond()
{
    return m_msecsPerSecond - static_cast<int>(m_elapsed.elapsed() % m_msecsPerSecond) + 1;
}

double ScaledClock::elapsedSeconds() const
{
    return static_cast<double>(m_elapsed.elapsed()) / m_msecsPerSecond;
}
