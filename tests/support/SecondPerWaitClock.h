#pragma once

#include "platform/core/Clock.h"

// A clock on which every wait lasts exactly one second and takes no real time, so that
// the seconds a request waited can be counted, whatever the machine's speed.
class SecondPerWaitClock : public Clock {
public:
    qint64 currentSecond() override { return m_second; }
    // The wait that asks lasts until the next second.
    int msecsToNextSecond() override
    {
        ++m_second;
        return 0;
    }

    qint64 secondsWaited() const { return m_second; }

private:
    qint64 m_second = 0;
};
