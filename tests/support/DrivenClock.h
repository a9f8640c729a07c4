#pragma once

#include "platform/core/Clock.h"

#include <functional>

// A clock whose seconds are whatever the test says they are, so that a time-out falls
// where the test puts it, however fast or slow the machine runs. A wait blocks at most
// waitMsecs before it looks at the clock again.
class DrivenClock : public Clock {
public:
    using Seconds = std::function<qint64()>;

    explicit DrivenClock(Seconds seconds, int waitMsecs);

    qint64 currentSecond() override;
    int msecsToNextSecond() override { return m_waitMsecs; }

    // The last second the clock gave.
    qint64 lastSecond() const { return m_last; }

private:
    Seconds m_seconds;
    int m_waitMsecs;
    qint64 m_last = 0;
};
