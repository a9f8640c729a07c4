// Developer tool: what an adapter gone mad costs in memory. The fake adapter floods the
// line with random bytes, among which a ">" comes now and then, and requests go through
// SendCommand with the traffic list shown, as long as the flood lasts; every reply
// becomes a record of the list. Prints the growth of the resident size as the flood goes
// on, and after the list is emptied as a connect empties it. A byte budget for the list
// far above the flood shows the list bounded by its record count alone.
//   QT_QPA_PLATFORM=offscreen bench_traffic_flood [MB of flood, default 256] [list budget MiB]
#include "LinkUnderTest.h"
#include "TrafficScreen.h"
#include "support/FakeAdapter.h"

#include "adapter_link/core/TrafficListModel.h"
#include "platform/core/EventPump.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <unistd.h>

namespace {
constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kReportEvery = 32 * kMiB;

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// The same bytes on every run, so that runs compare.
QByteArray randomBytes(qsizetype size)
{
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = static_cast<char>(byte(generator));
    return bytes;
}

void report(const char* when, qint64 flooded, const TrafficListModel& list, qint64 before)
{
    std::printf("%-22s %5lld MB flooded, %7d records in the list, resident size grown by %6.1f MB\n",
                when, static_cast<long long>(flooded / kMiB), list.rowCount(),
                (residentBytes() - before) / double(kMiB));
    std::fflush(stdout);
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const qint64 total = (argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 256) * kMiB;
    const qint64 budget =
        argc > 2 ? QString::fromLocal8Bit(argv[2]).toLongLong() * kMiB : TrafficListModel::kDefaultByteBudget;
    QTemporaryDir folder;
    // The file takes every record and costs no memory; leave it out, or it would take
    // as much disk as the flood.
    const QString unwritableFile = folder.filePath(QStringLiteral("missing-folder/rawdata.txt"));

    FakeAdapter adapter;
    adapter.setRecording(false);
    adapter.setSilent(true);
    adapter.pointComPort(1);
    LinkUnderTest link(unwritableFile, defaultEventPump(), budget);
    TrafficScreen screen(link.traffic());
    screen.showList(true);
    const TrafficListModel& list = link.traffic().list();
    QApplication::processEvents();
    const qint64 before = residentBytes();

    adapter.startFlood(randomBytes(64 * 1024));
    QElapsedTimer clock;
    clock.start();
    long requests = 0;
    for (qint64 next = kReportEvery; adapter.floodedBytes() < total; ++requests) {
        link.send(QStringLiteral("010C"));
        if (adapter.floodedBytes() >= next) {
            report("during the flood:", adapter.floodedBytes(), list, before);
            next += kReportEvery;
        }
    }
    adapter.stopFlood();
    QApplication::processEvents();
    report("at its end:", adapter.floodedBytes(), list, before);
    std::printf("list budget %.0f MiB, the records kept counted as %.1f MiB\n", budget / double(kMiB),
                list.heldBytes() / double(kMiB));
    std::printf("%ld requests in %.1f s\n", requests, clock.nsecsElapsed() / 1e9);

    link.traffic().clearList();
    QApplication::processEvents();
    report("list emptied:", adapter.floodedBytes(), list, before);
    return 0;
}
