// Benchmark: what one more traffic record costs the list on screen, when the list
// already holds a few records and when a long run has put a million through it; with
// the list shown, and shown to a screen reader that reads every row in sight through
// the list's accessible interface once a frame. Events run after every second record,
// as they do after each request.
// Prints microseconds per record; run with QT_QPA_PLATFORM=offscreen.
#include "adapter_link/core/TrafficFile.h"
#include "adapter_link/core/TrafficListModel.h"
#include "adapter_link/core/TrafficLog.h"
#include "adapter_link/ui/CommSettingsPage.h"

#include "adapter_link/ui/TrafficListView.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {
constexpr int kMeasured = 20000;
const QString kRecord = QStringLiteral("41 0C 1A F8 \r\r>");

long g_rowsRead = 0;

// A screen reader's share: from the newest row back, the text of every row in sight.
void readRowsInSight(QWidget* view)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    for (int row = list->childCount() - 1; row >= 0; --row) {
        QAccessibleInterface* item = list->child(row);
        if (item->state().offscreen)
            break;
        if (!item->text(QAccessible::Name).isEmpty())
            ++g_rowsRead;
    }
}

double microsecondsPerRecord(qint64 alreadyAdded, bool screenReader)
{
    QTemporaryDir folder;
    TrafficListModel list;
    // The file costs the same at any size; leave it out to see the list alone.
    TrafficLog traffic(list, TrafficFile(folder.filePath("missing/rawdata.txt")));
    CommSettingsPage page;
    page.showTraffic(traffic);
    page.show();
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&page] { readRowsInSight(page.List1); });
    if (screenReader)
        reader.start(16);
    for (qint64 i = 0; i < alreadyAdded; ++i)
        list.append(kRecord);
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kMeasured; ++i) {
        traffic.recordReply(kRecord);
        if (i % 2 == 1)
            QApplication::processEvents();
    }
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1000.0 / kMeasured;
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::printf("list holds at most %d records\n", TrafficListModel::kDefaultCapacity);
    for (qint64 size : {qint64(10), qint64(100000), qint64(1000000)}) {
        std::printf("after %7lld records: %.2f us per added record shown, %.2f us with a screen reader\n",
                    static_cast<long long>(size), microsecondsPerRecord(size, false),
                    microsecondsPerRecord(size, true));
    }
    std::printf("rows read aloud: %ld\n", g_rowsRead);
    return 0;
}
