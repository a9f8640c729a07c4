#pragma once

#include <QtGlobal>

// The clock that request time-outs are measured by, in whole seconds as the time-out
// rule counts them. Injectable so that a time-out test need not wait six seconds.
class Clock {
public:
    virtual ~Clock() = default;
    // The current time in whole seconds.
    virtual qint64 currentSecond() = 0;
    // How long until currentSecond() next changes: the longest a wait may block
    // before the time-out has to be looked at again.
    virtual int msecsToNextSecond() = 0;
};

// Monotonic, so that a change of the system clock neither freezes a wait nor cuts it
// short.
class SystemClock : public Clock {
public:
    qint64 currentSecond() override;
    int msecsToNextSecond() override;
};
