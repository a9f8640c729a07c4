// The time-out on the real clock: more than five seconds, spent blocked on the port
// rather than busy. That it ends by the sixth second is counted on a test clock (the
// sending tests): on a busy machine the real wait may run on past it.
#include "adapter_link/core/AdapterLink.h"
#include "adapter_link/core/TrafficFile.h"
#include "adapter_link/core/TrafficListModel.h"
#include "adapter_link/core/TrafficLog.h"
#include "platform/core/Clock.h"
#include "platform/core/MSComm.h"
#include "support/FakeAdapter.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sys/resource.h>

namespace {
double threadCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
}

class SendCommandRealClockTest : public QObject {
    Q_OBJECT
private slots:
    void silentAdapter()
    {
        QTemporaryDir folder;
        FakeAdapter adapter;
        adapter.pointComPort(1);
        adapter.setSilent(true);
        MSComm port;
        QCOMPARE(port.setPortOpen(true), 0);
        TrafficListModel list;
        TrafficLog traffic(list, TrafficFile(folder.filePath("rawdata.txt")));
        SystemClock clock;
        AdapterLink link(port, traffic, clock, [] {});

        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = threadCpuSeconds();
        const QString reply = link.SendCommand("atz");
        const double cpu = threadCpuSeconds() - cpuBefore;
        const qint64 waited = timer.elapsed();

        QCOMPARE(reply, QStringLiteral("ComPort Timeout"));
        QVERIFY2(waited > 5000, qPrintable(QString::number(waited)));
        QVERIFY2(cpu < 0.1, qPrintable(QString::number(cpu)));
    }
};

QTEST_GUILESS_MAIN(SendCommandRealClockTest)
#include "test_send_command_real_clock.moc"
