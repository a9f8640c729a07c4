#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

// Closes the window when the process is asked to end (SIGTERM, as a session's logout or
// a service manager sends it), so the program ends as its window's close ends it,
// recording what it holds, instead of dying where it stands. The signal is taken up when
// the window thread next lets events run. One per process.
class TerminationSignal : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignal(QWidget& window);
    ~TerminationSignal() override;

private:
    static void onSignal(int);

    QWidget& m_window;
    QSocketNotifier* m_notifier = nullptr;
};
