#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>
#include <functional>

// Screen work done at the screen's pace. A request costs next to nothing and queues no
// event, however often it comes while events do not run; the work runs once for all
// the requests of a frame (about a 60th of a second), and never later than a frame
// after the first of them.
class ScreenPace : public QObject {
public:
    static constexpr int kFrameMs = 16;

    explicit ScreenPace(std::function<void()> work, QObject* parent = nullptr);

    void request();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::function<void()> m_work;
    QBasicTimer m_timer;
    QElapsedTimer m_sinceWork;
};
