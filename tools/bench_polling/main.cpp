// Developer tool: how many polling passes a second the program makes with each tab
// shown, against the first tab's pace, on an adapter that answers every request at
// once (a pseudo-terminal served by a thread). 20 sensors, data log on, the real
// clock and the real event pump, as the user runs it.
//   QT_QPA_PLATFORM=offscreen bench_polling [SECONDS per tab and round, default 2]
#include "support/FakeAdapter.h"
#include "support/MessageBoxRecorder.h"

#include "platform/core/modIniEdit.h"
#include "main_window/ui/VantorqApp.h"
#include "live_data/ui/LiveDataPage.h"
#include "platform/core/Clock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

// Numeric readings only, so that every one is also charted.
const int kSensors[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 20, 21, 22};
// Divisor that turns counted requests into passes, so it follows the list above: with these 20
// sensors, 20 requests make one pass.
constexpr int kSensorCount = int(std::size(kSensors));
constexpr int kRounds = 3;
constexpr int kSettleMs = 300;

struct Tab {
    int index;
    const char* name;
};
const Tab kTabs[] = {{frmMain::TabLiveData, "リアルタイムデータ"},
                     {frmMain::TabComm, "通信設定"},
                     {frmMain::TabChart, "チャート"}};

// Raised on the adapter's thread, which runs the responder, and read on the window thread, hence
// atomic. It is never reset; measurePace takes the difference of two readings.
std::atomic<long> g_pollRequests{0};

struct Pace {
    double passesPerSecond = 0;
    double cpuMsPerPass = 0; // in the window thread: what is left of the 5 ms timer's pace
};

// User plus system time of the calling thread alone, so a difference means something only when
// both readings come from the same thread. The adapter's own thread is left out.
double threadCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Only a four-character command beginning with 01 counts as a polling request: "010C" raises the
// counter and brings "41 0C 1A F8 3C 11", the PID echoed from the command. Whatever else is sent,
// apart from atz, gets a plain OK and leaves the count alone.
FakeAdapter::Reply answer(const QString& command)
{
    if (command.startsWith(QLatin1String("01")) && command.size() == 4) {
        ++g_pollRequests;
        return {{0, "41 " + command.mid(2).toLatin1() + " 1A F8 3C 11 \r\r>"}};
    }
    if (command == QLatin1String("atz"))
        return {{0, "\r\rELM327 v1.5\r\r>"}};
    return {{0, "OK\r\r>"}};
}

void writeSettings(const QString& logFolder)
{
    WriteIni(QStringLiteral("COMPort"), QStringLiteral("Port"), QStringLiteral("1"));
    WriteIni(QStringLiteral("COMPort"), QStringLiteral("Speed"), QStringLiteral("4"));
    IniValues sensors;
    // Every index from 0 to 70 is written, the unchosen ones as 0, so the selection doesn't depend
    // on defaults.
    for (int i = 0; i < 71; ++i) {
        const bool chosen = std::find(std::begin(kSensors), std::end(kSensors), i) != std::end(kSensors);
        sensors.append({QString::number(i), chosen ? QStringLiteral("1") : QStringLiteral("0")});
    }
    WriteIniValues(QStringLiteral("Sensors"), sensors);
    WriteIni(QStringLiteral("Log"), QStringLiteral("Enable"), QStringLiteral("1"));
    WriteIni(QStringLiteral("Log"), QStringLiteral("FileLocation"), logFolder);
}

// Blocks the caller but keeps the window thread's events running in a nested loop, so polling and
// painting go on during the wait.
void runEvents(int msecs)
{
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
}

// The pace while the tab is shown, after its first paint has settled.
Pace measurePace(frmMain& window, int tab, double seconds)
{
    window.SSTab1->setCurrentIndex(tab);
    runEvents(kSettleMs);
    const long before = g_pollRequests;
    const double cpuBefore = threadCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    runEvents(int(seconds * 1000));
    // The loop can end later than asked, so the rate is taken over the time that really passed.
    // For example, 4000 requests in 2.0 s are 200 passes, or 100 passes/s.
    const double elapsed = clock.nsecsElapsed() / 1e9;
    const double passes = double(g_pollRequests - before) / kSensorCount;
    return {passes / elapsed, (threadCpuSeconds() - cpuBefore) * 1000 / passes};
}

// Sorts its own copy by pace and returns the middle entry whole, so the CPU figure comes from the
// same round as the pace. With three rounds that is index 1; the list must not be empty.
Pace median(std::vector<Pace> paces)
{
    std::sort(paces.begin(), paces.end(),
              [](const Pace& a, const Pace& b) { return a.passesPerSecond < b.passesPerSecond; });
    return paces[paces.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const double seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 2.0;
    QTemporaryDir home;
    qputenv("VANTORQ_HOME", home.path().toLocal8Bit());
    writeSettings(home.filePath(QStringLiteral("Log")));

    FakeAdapter adapter;
    adapter.setRecording(false);
    adapter.setResponder(answer);
    adapter.pointComPort(1);

    SystemClock systemClock;
    // Declared before the app, whose message box callback refers to it, so that it is destroyed
    // after the app.
    MessageBoxRecorder boxes;
    VantorqApp app(VantorqApp::Platform{systemClock, defaultEventPump(), [] {},
                                        [&boxes](QWidget*) { return boxes.function(); }, [](const QUrl&) {},
                                        [] { return QString(); }, {}});
    app.start();
    if (!app.linkState.blnConnected)
        qFatal("bench_polling: the program did not connect to the fake adapter");
    app.window.liveData->optStart[0]->setChecked(true);

    std::vector<Pace> paces[std::size(kTabs)];
    // The tabs take turns within each round, so a slow drift of the machine spreads over all of
    // them instead of falling on one.
    for (int round = 0; round < kRounds; ++round)
        for (size_t t = 0; t < std::size(kTabs); ++t)
            paces[t].push_back(measurePace(app.window, kTabs[t].index, seconds));
    app.window.liveData->optStart[1]->setChecked(true);

    // The first entry of kTabs is the reference, so its own ratio prints as 1.00.
    const double first = median(paces[0]).passesPerSecond;
    std::printf("polling %d sensors, data log on, median of %d rounds of %.1f s:\n", kSensorCount, kRounds, seconds);
    for (size_t t = 0; t < std::size(kTabs); ++t) {
        const Pace pace = median(paces[t]);
        std::printf("  tab %d %s shown: %6.1f passes/s, %.2f x the first tab's; %.2f ms CPU per pass\n",
                    kTabs[t].index, kTabs[t].name, pace.passesPerSecond, pace.passesPerSecond / first,
                    pace.cpuMsPerPass);
    }
    std::printf("traffic records listed at the end: %d\n", app.trafficList.rowCount());
    if (!boxes.shown().isEmpty())
        std::printf("message boxes shown: %s\n", qPrintable(boxes.texts().join(QLatin1String(" / "))));
    return 0;
}
