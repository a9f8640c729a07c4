// Developer tool: how fast requests go through SendCommand compared with the least a
// client can do on the same kind of line, and what one request to a silent adapter
// costs in CPU.
//   bench_sendcommand [SECONDS per throughput run, default 3]
#include "BareClient.h"
#include "LinkUnderTest.h"
#include "support/FakeAdapter.h"

#include "adapter_link/core/TrafficFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace {

const QString kCommand = QStringLiteral("010C");
const QByteArray kReply = QByteArrayLiteral("41 0C 1A F8 \r\r>");
constexpr int kWarmUpRequests = 200;

struct Rate {
    double perSecond = 0;
    long failures = 0;
};

// Calls per second over the given wall time, after a warm-up; a call that does not
// bring the expected result counts as a failure.
Rate measure(const std::function<bool()>& roundTrip, double seconds)
{
    for (int i = 0; i < kWarmUpRequests; ++i)
        roundTrip();
    Rate rate;
    long done = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < qint64(seconds * 1e9)) {
        if (!roundTrip())
            ++rate.failures;
        ++done;
    }
    rate.perSecond = done / (clock.nsecsElapsed() / 1e9);
    return rate;
}

void answerAtOnce(FakeAdapter& adapter)
{
    adapter.setRecording(false);
    adapter.setReply(kCommand, {{0, kReply}});
}

Rate sendCommandRate(const QString& trafficFilePath, double seconds)
{
    FakeAdapter adapter;
    answerAtOnce(adapter);
    adapter.pointComPort(1);
    LinkUnderTest link(trafficFilePath);
    if (!link.isOpen())
        qFatal("bench_sendcommand: cannot open the fake adapter's line");
    return measure([&link] { return link.send(kCommand) == QLatin1String(kReply); }, seconds);
}

Rate bareClientRate(double seconds)
{
    FakeAdapter adapter;
    answerAtOnce(adapter);
    BareClient client(adapter.devicePath());
    if (!client.isOpen())
        qFatal("bench_sendcommand: cannot open the fake adapter's line");
    const QByteArray command = kCommand.toLatin1();
    return measure([&client, &command] { return client.roundTrip(command) == kReply; }, seconds);
}

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void silentRequestCost(const QString& trafficFilePath)
{
    FakeAdapter adapter;
    adapter.setRecording(false);
    adapter.setSilent(true);
    adapter.pointComPort(1);
    LinkUnderTest link(trafficFilePath);
    const double threadBefore = cpuSeconds(RUSAGE_THREAD);
    const double processBefore = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer clock;
    clock.start();
    const QString reply = link.send(kCommand);
    const double wall = clock.nsecsElapsed() / 1e9;
    std::printf("silent adapter: %s after %.2f s wall, %.4f s CPU in the requesting thread, "
                "%.4f s CPU in the process\n",
                qPrintable(reply), wall, cpuSeconds(RUSAGE_THREAD) - threadBefore,
                cpuSeconds(RUSAGE_SELF) - processBefore);
}

Rate trafficRecordRate(const QString& trafficFilePath, double seconds)
{
    const TrafficFile file(trafficFilePath);
    const QString record = QLatin1String(kReply);
    return measure([&file, &record] { file.append(record); return true; }, seconds);
}

void printRate(const char* what, const Rate& rate, const char* unit = "requests")
{
    std::printf("%s: %.1f %s/s (%.1f us each)", what, rate.perSecond, unit, 1e6 / rate.perSecond);
    if (rate.failures > 0)
        std::printf(", %ld with a wrong reply", rate.failures);
    std::printf("\n");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 3.0;
    QTemporaryDir folder;
    const QString trafficFile = folder.filePath(QStringLiteral("rawdata.txt"));
    // Unwritable whoever runs the benchmark, root included, and turned down by the first
    // look at the folder: as near to no traffic file as the program can get.
    const QString unwritableFile = folder.filePath(QStringLiteral("missing-folder/rawdata.txt"));

    const Rate withFile = sendCommandRate(trafficFile, seconds);
    printRate("SendCommand", withFile);
    std::printf("traffic file after it: %.1f MB\n", QFileInfo(trafficFile).size() / 1e6);
    const Rate withoutFile = sendCommandRate(unwritableFile, seconds);
    printRate("SendCommand, traffic file unwritable", withoutFile);
    const Rate bare = bareClientRate(seconds);
    printRate("bare client", bare);

    std::printf("ratio SendCommand / bare client: %.2f\n", withFile.perSecond / bare.perSecond);
    std::printf("ratio SendCommand without file / bare client: %.2f\n", withoutFile.perSecond / bare.perSecond);
    std::printf("traffic file cost: %.1f us per request\n", 1e6 / withFile.perSecond - 1e6 / withoutFile.perSecond);
    printRate("TrafficFile::append alone", trafficRecordRate(trafficFile, seconds), "records");
    printRate("TrafficFile::append alone, unwritable", trafficRecordRate(unwritableFile, seconds), "records");
    silentRequestCost(trafficFile);
    return 0;
}
