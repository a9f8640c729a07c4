#pragma once

#include "platform/core/Clock.h"

#include <QElapsedTimer>

#include <functional>

// A clock whose seconds last only a few real milliseconds, so that a time-out test
// runs the real wait, just faster.
//
// Scaled down, a second is shorter than a busy machine may take to pass a reply along:
// while holdWhile's test is true the clock stands still, so that a reply on its way is
// never overtaken by a time-out, however slowly it goes.
class ScaledClock : public Clock {
public:
    using Held = std::function<bool()>;

    explicit ScaledClock(int msecsPerSecond = 40, qint64 startSecond = 1'000'000);

    void holdWhile(Held held) { m_held = std::move(held); }

    qint64 currentSecond() override;
    int msecsToNextSecond() override;

    // Real milliseconds that make up `seconds` of this clock.
    int realMsecs(double seconds) const { return static_cast<int>(seconds * m_msecsPerSecond); }
    // Seconds of this clock since it was made, with their fraction.
    double elapsedSeconds() const;

private:
    // Real milliseconds that have counted, the held ones left out. A stretch between two
    // looks counts as held when the clock is held at the second look: the clock runs late
    // rather than early.
    qint64 runningMsecs() const;

    int m_msecsPerSecond;
    qint64 m_startSecond;
    QElapsedTimer m_elapsed;
    Held m_held;
    mutable qint64 m_heldMsecs = 0;
    mutable qint64 m_lookedAt = 0;
};
