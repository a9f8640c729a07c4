/*
 * Wraps QThread::msleep as a SleepFn, for counts of zero or more.
 */
#include "post_install/core/linux/ThreadSleep.h"

#include <QThread>

SleepFn threadSleep()
{
    return [](int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); };
}
