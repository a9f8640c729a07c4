#include "support/AppRig.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

AppRig::AppRig(int msecsPerSecond) : clock(msecsPerSecond)
{
    // Kept apart from the value, so that the destructor can tell an unset variable from an empty
    // one.
    m_hadHome = qEnvironmentVariableIsSet("VANTORQ_HOME");
    m_oldHome = qgetenv("VANTORQ_HOME");
    qputenv("VANTORQ_HOME", m_home.path().toLocal8Bit());
    adapter.pointComPort(1);
    clock.holdWhile([this] { return adapter.replyOnItsWay(); });
    app = std::make_unique<VantorqApp>(VantorqApp::Platform{
        clock, [this] { pump(); }, [this] { ++ended; },
        [this](QWidget*) { return boxes.function(); }, [this](const QUrl& url) { opened << url; },
        [this] { return chosenFolder; }, [this] { return timeOfDay; }});
}

AppRig::~AppRig()
{
    // The program goes first, while the members its callbacks use still exist.
    app.reset();
    if (m_hadHome)
        qputenv("VANTORQ_HOME", m_oldHome);
    else
        qunsetenv("VANTORQ_HOME");
}

QByteArray AppRig::fileBytes(const QString& name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void AppRig::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QStringList AppRig::trafficList() const
{
    QStringList records;
    for (int row = 0; row < app->trafficList.rowCount(); ++row)
        records << app->trafficList.record(row);
    return records;
}

void AppRig::openPort()
{
    app->port.setPortOpen(true);
}

void AppRig::duringPump(int n, std::function<void()> action)
{
    // With n = 3 the next pump queues the call again with n = 2, and so on down to 1.
    if (n <= 1)
        duringNextPump(std::move(action));
    else
        duringNextPump([this, n, action = std::move(action)]() mutable { duringPump(n - 1, std::move(action)); });
}

void AppRig::pump()
{
    ++m_pumps;
    if (m_duringNextPump) {
        auto action = std::move(m_duringNextPump);
        // Emptied before the call, so that the action can queue a successor here or pump again
        // without running twice.
        m_duringNextPump = nullptr;
        action();
    }
    QCoreApplication::processEvents();
}
