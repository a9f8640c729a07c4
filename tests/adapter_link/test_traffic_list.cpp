// The traffic list: bounded in memory, newest record always selected and in view.
#include "adapter_link/core/TrafficFile.h"
#include "adapter_link/core/TrafficListModel.h"
#include "adapter_link/core/TrafficLog.h"
#include "adapter_link/ui/CommSettingsPage.h"

#include "adapter_link/ui/TrafficListView.h"
#include <QTemporaryDir>
#include <QtTest>

class TrafficListTest : public QObject {
    Q_OBJECT
private slots:
    void oldestRecordsDropOutOfTheListOnly()
    {
        QTemporaryDir folder;
        TrafficListModel list(100);
        TrafficLog traffic(list, TrafficFile(folder.filePath("rawdata.txt")));
        for (int i = 0; i < 1000; ++i)
            traffic.recordRequest(QString::number(i));
        QVERIFY(list.rowCount() <= 100);
        QVERIFY(list.rowCount() >= 90);
        QCOMPARE(list.record(list.rowCount() - 1), QStringLiteral("←999"));
        // Still in order, with no gaps among those kept.
        const int first = list.record(0).mid(1).toInt();
        for (int row = 0; row < list.rowCount(); ++row)
            QCOMPARE(list.record(row), QStringLiteral("←%1").arg(first + row));
        QFile file(folder.filePath("rawdata.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\n"), 1000);
    }

    void newestRecordIsSelectedAndShown()
    {
        QTemporaryDir folder;
        TrafficListModel list(50);
        TrafficLog traffic(list, TrafficFile(folder.filePath("rawdata.txt")));
        CommSettingsPage page;
        page.resize(800, 430);
        page.showTraffic(traffic);
        page.show();
        for (int i = 0; i < 120; ++i)
            traffic.recordReply(QStringLiteral("41 0C %1 \r\r>").arg(i));
        const int newest = list.rowCount() - 1;
        QCOMPARE(page.List1->currentRow(), newest);
        QVERIFY(page.List1->isRowVisible(newest));
        QVERIFY(!page.List1->isRowVisible(0));
        traffic.clearList();
        QCOMPARE(page.List1->currentRow(), -1);
    }
};

QTEST_MAIN(TrafficListTest)
#include "test_traffic_list.moc"
