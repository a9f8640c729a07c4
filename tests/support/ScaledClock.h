#pragma once

#include "platform/core/Clock.h"

#include <QElapsedTimer>

// A clock whose seconds last only a few real milliseconds, so that a time-out test
// runs the real wait, just faster.
class ScaledClock : public Clock {
public:
    explicit ScaledClock(int msecsPerSecond = 40, qint64 startSecond = 1'000'000);

    qint64 currentSecond() override;
    int msecsToNextSecond() override;

    // Real milliseconds that make up `seconds` of this clock.
    int realMsecs(double seconds) const { return static_cast<int>(seconds * m_msecsPerSecond); }
    // Seconds of this clock since it was made, with their fraction.
    double elapsedSeconds() const;

private:
    int m_msecsPerSecond;
    qint64 m_startSecond;
    QElapsedTimer m_elapsed;
};
