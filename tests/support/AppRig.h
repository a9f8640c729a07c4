#pragma once

#include "main_window/ui/VantorqApp.h"
#include "support/FakeAdapter.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScaledClock.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>

// The whole program as main() builds it, in a temporary program folder, with COM1
// on a fake adapter, a fast clock and recorded message boxes. The clock stands still
// while the adapter's answer is on its way, so a time-out comes only when it is silent.
class AppRig {
public:
    explicit AppRig(int msecsPerSecond = 100);
    ~AppRig();

    QString home() const { return m_home.path(); }
    QString file(const QString& name) const { return m_home.filePath(name); }
    QByteArray fileBytes(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;

    // Runs once, the next time pending events are let run (as if a click came then).
    void duringNextPump(std::function<void()> action) { m_duringNextPump = std::move(action); }
    // The same the n-th time from now (n = 1: the next time), as during the n-th request.
    void duringPump(int n, std::function<void()> action);
    int pumps() const { return m_pumps; }

    // The traffic list's records, in order.
    QStringList trafficList() const;
    // Opens COM1 on the fake adapter without a connect.
    void openPort();

    FakeAdapter adapter;
    ScaledClock clock;
    MessageBoxRecorder boxes;
    int ended = 0;
    QList<QUrl> opened;
    QString chosenFolder;     // what the folder dialog answers
    float timeOfDay = 36000;  // seconds since midnight, as the update rate reads them
    std::unique_ptr<VantorqApp> app;

private:
    void pump();

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    bool m_hadHome = false;
    std::function<void()> m_duringNextPump;
    int m_pumps = 0;
};
