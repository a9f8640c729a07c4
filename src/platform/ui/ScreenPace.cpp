#include "platform/ui/ScreenPace.h"

#include <QTimerEvent>
#include <algorithm>

ScreenPace::ScreenPace(std::function<void()> work, QObject* parent) : QObject(parent), m_work(std::move(work)) {}

void ScreenPace::request()
{
    if (m_timer.isActive())
        return;
    // After a quiet spell the work runs at the next chance; in a stream of requests,
    // one frame after it last ran.
    const qint64 sinceWork = m_sinceWork.isValid() ? m_sinceWork.elapsed() : kFrameMs;
    m_timer.start(int(std::max<qint64>(0, kFrameMs - sinceWork)), Qt::PreciseTimer, this);
}

void ScreenPace::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_timer.stop();
    m_sinceWork.start();
    m_work();
}
