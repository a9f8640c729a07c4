// Benchmark: what one more traffic record costs the list on screen, when the list
// already holds a few records and when a long run has put a million through it.
// Prints microseconds per record; run with QT_QPA_PLATFORM=offscreen.
#include "adapter_link/core/TrafficFile.h"
#include "adapter_link/core/TrafficListModel.h"
#include "adapter_link/core/TrafficLog.h"
#include "adapter_link/ui/CommSettingsPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int kMeasured = 20000;

double microsecondsPerRecord(qint64 alreadyAdded)
{
    QTemporaryDir folder;
    TrafficListModel list;
    // The file costs the same at any size; leave it out to see the list alone.
    TrafficLog traffic(list, TrafficFile(folder.filePath("missing/rawdata.txt")));
    CommSettingsPage page;
    page.showTraffic(traffic);
    page.show();
    for (qint64 i = 0; i < alreadyAdded; ++i)
        list.append(QStringLiteral("41 0C 1A F8 \r\r>"));
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kMeasured; ++i) {
        traffic.recordReply(QStringLiteral("41 0C 1A F8 \r\r>"));
        if (i % 100 == 0)
            QApplication::processEvents();
    }
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1000.0 / kMeasured;
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    for (qint64 size : {qint64(10), qint64(100000), qint64(1000000)}) {
        std::printf("list after %7lld records: %.2f us per added record (list holds at most %d)\n",
                    static_cast<long long>(size), microsecondsPerRecord(size),
                    TrafficListModel::kDefaultCapacity);
    }
    return 0;
}
