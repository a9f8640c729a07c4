#include "platform/core/Clock.h"

#include <QDateTime>

qint64 SystemClock::currentSecond()
{
    return QDateTime::currentMSecsSinceEpoch() / 1000;
}

int SystemClock::msecsToNextSecond()
{
    return 1000 - static_cast<int>(QDateTime::currentMSecsSinceEpoch() % 1000) + 1;
}
