/*
 * Takes both answers from one steady millisecond count.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace {
qint64 monotonicMsecs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}

qint64 SystemClock::currentSecond()
{
    return monotonicMsecs() / 1000;
}

int SystemClock::msecsToNextSecond()
{
    // At 2300 ms this gives 701, just past the boundary.
    return 1000 - static_cast<int>(monotonicMsecs() % 1000) + 1;
}
