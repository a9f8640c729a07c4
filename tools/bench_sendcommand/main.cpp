// Developer tool: how fast requests go through SendCommand compared with the least a
// client can do on the same line, how fast with long replies on the traffic list shown,
// and what one request to a silent adapter costs in CPU.
// The yardstick is a bare client that also appends both records of every request to a
// file it opens and closes for each record, as the program must. Every throughput run
// uses the same pseudo-terminal; the runs take turns, and each figure is the median.
//   QT_QPA_PLATFORM=offscreen bench_sendcommand [SECONDS per run, default 0.4]
#include "BareClient.h"
#include "LinkUnderTest.h"
#include "TrafficScreen.h"
#include "support/FakeAdapter.h"

#include "adapter_link/core/TrafficFile.h"
#include "platform/core/Cp932.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <vector>

namespace {

const QString kCommand = QStringLiteral("010C");
const QByteArray kReply = QByteArrayLiteral("41 0C 1A F8 \r\r>");
constexpr int kWarmUpRequests = 200;
constexpr int kRounds = 7;

struct Rate {
    double perSecond = 0;
    long failures = 0;
};

// Calls per second over the given wall time, after a warm-up; a call that does not
// bring the expected result counts as a failure.
Rate measure(const std::function<bool()>& roundTrip, double seconds, int warmUp = kWarmUpRequests)
{
    for (int i = 0; i < warmUp; ++i)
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

// Where the list stands while SendCommand runs through the real event pump.
enum class ListView { None, Hidden, Shown };

struct Bench {
    FakeAdapter& adapter;
    QString trafficFile;
    double seconds;

    Rate bareClient(bool appendRecords) const
    {
        BareClient client(adapter.devicePath());
        if (!client.isOpen())
            qFatal("bench_sendcommand: cannot open the fake adapter's line");
        const QByteArray command = kCommand.toLatin1();
        const QByteArray path = QFile::encodeName(trafficFile);
        // The records as the program writes them: CP932, CR LF after each.
        const QByteArray requestRecord = Cp932::encode(QChar(0x2190) + kCommand) + "\r\n";
        return measure(
            [&] {
                if (appendRecords && !BareClient::appendRecord(path, requestRecord))
                    return false;
                const QByteArray reply = client.roundTrip(command);
                if (appendRecords && !BareClient::appendRecord(path, reply + "\r\n"))
                    return false;
                return reply == kReply;
            },
            seconds);
    }

    Rate sendCommand(const QString& file, std::optional<ListView> view) const
    {
        LinkUnderTest link(file, view ? defaultEventPump() : EventPump([] {}));
        if (!link.isOpen())
            qFatal("bench_sendcommand: cannot open the fake adapter's line");
        std::optional<TrafficScreen> screen;
        if (view && *view != ListView::None) {
            screen.emplace(link.traffic());
            screen->showList(*view == ListView::Shown);
        }
        return measure([&link] { return link.send(kCommand) == QLatin1String(kReply); }, seconds);
    }
};

struct Case {
    const char* name;
    std::function<Rate()> run;
    std::vector<Rate> rounds;

    Rate median() const
    {
        std::vector<Rate> sorted = rounds;
        std::sort(sorted.begin(), sorted.end(), [](const Rate& a, const Rate& b) { return a.perSecond < b.perSecond; });
        return sorted[sorted.size() / 2];
    }
};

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
    LinkUnderTest link(trafficFilePath, [] {});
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
    std::printf("%-58s %9.1f %s/s (%5.1f us each)", what, rate.perSecond, unit, 1e6 / rate.perSecond);
    if (rate.failures > 0)
        std::printf(", %ld with a wrong reply", rate.failures);
}

// A reply of one line of data groups as long as asked, ended as the adapter ends it.
QByteArray longReply(qsizetype bytes)
{
    const QByteArray end = QByteArrayLiteral("\r\r>");
    QByteArray line;
    while (line.size() < bytes - end.size())
        line += QByteArrayLiteral("41 0C 1A F8 ");
    line.truncate(bytes - end.size());
    return line + end;
}

// Every reply a long line and the list in sight: each frame paints the rows in sight.
void longReplyRates(FakeAdapter& adapter, const QString& trafficFilePath, double seconds)
{
    constexpr int kWarmUp = 3;
    for (const qsizetype bytes : {qsizetype(1024), qsizetype(60 * 1024)}) {
        const QByteArray reply = longReply(bytes);
        adapter.setReply(kCommand, {{0, reply}});
        LinkUnderTest link(trafficFilePath, defaultEventPump());
        TrafficScreen screen(link.traffic());
        screen.showList(true);
        const QString expected = QString::fromLatin1(reply);
        const Rate rate = measure([&] { return link.send(kCommand) == expected; }, seconds, kWarmUp);
        QFile::remove(trafficFilePath);
        const QByteArray name = QStringLiteral("list shown, %1 KB replies").arg(bytes / 1024).toLatin1();
        printRate(name.constData(), rate);
        std::printf("\n");
    }
    adapter.setReply(kCommand, {{0, kReply}});
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 0.4;
    QTemporaryDir folder;
    const QString trafficFile = folder.filePath(QStringLiteral("rawdata.txt"));
    // Unwritable whoever runs the benchmark, root included, and turned down by the first
    // look at the folder: as near to no traffic file as the program can get.
    const QString unwritableFile = folder.filePath(QStringLiteral("missing-folder/rawdata.txt"));

    FakeAdapter adapter;
    adapter.setRecording(false);
    adapter.setReply(kCommand, {{0, kReply}});
    adapter.pointComPort(1);
    const Bench bench{adapter, trafficFile, seconds};

    std::vector<Case> cases = {
        {"reference: bare client, both records appended", [&] { return bench.bareClient(true); }, {}},
        {"bare client alone", [&] { return bench.bareClient(false); }, {}},
        {"SendCommand, nothing to pump, no list view", [&] { return bench.sendCommand(trafficFile, {}); }, {}},
        {"SendCommand, same, traffic file unwritable", [&] { return bench.sendCommand(unwritableFile, {}); }, {}},
        {"SendCommand, real event pump, no list view",
         [&] { return bench.sendCommand(trafficFile, ListView::None); }, {}},
        {"SendCommand, real event pump, list on a hidden tab",
         [&] { return bench.sendCommand(trafficFile, ListView::Hidden); }, {}},
        {"SendCommand, real event pump, list shown",
         [&] { return bench.sendCommand(trafficFile, ListView::Shown); }, {}},
    };
    for (int round = 0; round < kRounds; ++round)
        for (Case& c : cases) {
            c.rounds.push_back(c.run());
            QFile::remove(trafficFile);
        }

    const double reference = cases.front().median().perSecond;
    std::printf("median of %d runs of %.1f s each, ratio to the reference:\n", kRounds, seconds);
    for (const Case& c : cases) {
        printRate(c.name, c.median());
        std::printf("  %.2f x\n", c.median().perSecond / reference);
    }
    printRate("TrafficFile::append alone", trafficRecordRate(trafficFile, seconds), "records");
    std::printf("\n");
    // A handful of long replies a second would make a short run say nothing.
    longReplyRates(adapter, trafficFile, std::max(seconds * 5, 3.0));
    silentRequestCost(trafficFile);
    return 0;
}
