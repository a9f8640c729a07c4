// A disk that fills up, or a log folder that goes, while polling: the data log and the
// traffic file keep whole records, and the notice does not hold up the polling.
#include "live_data/ui/DataSettingsPage.h"
#include "live_data/ui/LiveDataPage.h"
#include "platform/core/Cp932.h"
#include "support/AppRig.h"
#include "support/LivePolling.h"
#include "support/ScopedFileSizeLimit.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <optional>

namespace {
const QString kNotWritten = QStringLiteral("ログファイルに書き込めませんでした。");
const QRegularExpression kDataLine(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d.\\d\\d\\t1726\\t$"));

// The one log file in the folder.
QString logFile(const QString& folder)
{
    const QStringList logs = QDir(folder).entryList({"*.log"});
    return logs.size() == 1 ? QDir(folder).filePath(logs[0]) : QString();
}

int noticesNotWritten(const AppRig& rig)
{
    int count = 0;
    for (const QString& text : rig.boxes.texts())
        count += text.startsWith(kNotWritten) ? 1 : 0;
    return count;
}
}

class LogWriteFailuresTest : public QObject {
    Q_OBJECT
private slots:
    // A tick whose records find room for only part of one: that record and the rest of
    // the tick are missing, and the next tick's records stand on lines of their own.
    void recordsAreWrittenWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("file");  // the one that fills up
        QTest::addColumn<int>("room");      // what the disk still takes of it
        QTest::addColumn<int>("wholeRecords");  // of that tick's traffic records
        QTest::newRow("log, the hour of the stamp") << "log" << 2 << 0;
        QTest::newRow("log, all but the line end") << "log" << 17 << 0;  // "hh:mm:ss.cc\t1726\t"
        QTest::newRow("traffic, part of the request") << "rawdata.txt" << 3 << 0;
        // The request "←010C" (6 bytes and CR LF), then "41 0C 1A F8 \r\r>" (15 bytes).
        QTest::newRow("traffic, the reply without its line end") << "rawdata.txt" << 8 + 15 << 1;
    }

    void recordsAreWrittenWholeOrNotAtAll()
    {
        QFETCH(QString, file);
        QFETCH(int, room);
        QFETCH(int, wholeRecords);
        AppRig rig;
        // A traffic file from earlier runs, far larger than the log: the disk that is full
        // for the log is full for it too, and the other way round the log has room.
        QByteArray earlier;
        while (earlier.size() < 64 * 1024)
            earlier += "\x81\xA9" "010C\r\n41 0C 1A F8 \r\r>\r\n";
        rig.writeFile("rawdata.txt", earlier);
        StartConnected(rig);
        rig.adapter.setReply("010C", {{0, "41 0C 1A F8 \r\r>"}});
        const QString folder = rig.file("logs");
        StartPolling(rig, folder, {1});
        rig.app->pollingTick.timAquire_Timer();
        const QString full = file == "log" ? logFile(folder) : rig.file("rawdata.txt");
        const QByteArray traffic = rig.fileBytes("rawdata.txt");
        {
            ScopedFileSizeLimit disk(QFileInfo(full).size() + room);
            rig.app->pollingTick.timAquire_Timer();
        }
        rig.app->pollingTick.timAquire_Timer();

        const QStringList lines = LogLines(folder);
        QCOMPARE(lines.size(), file == "log" ? 3 : 4);
        for (const QString& line : lines.mid(1))
            QVERIFY2(kDataLine.match(line).hasMatch(), qPrintable(line));
        // What fitted of the tick on the full disk, then the next tick's request and reply.
        const QStringList records = rig.trafficList().mid(rig.trafficList().size() - 4);
        QCOMPARE(records, QStringList({"←010C", "41 0C 1A F8 \r\r>", "←010C", "41 0C 1A F8 \r\r>"}));
        const QStringList written = records.first(wholeRecords) + records.mid(2);
        QCOMPARE(rig.fileBytes("rawdata.txt"), traffic + Cp932::encode(written.join("\r\n") + "\r\n"));
        // Only the log's loss is told, and once.
        QTRY_COMPARE(noticesNotWritten(rig), file == "log" ? 1 : 0);
    }

    // The notice stands until the user answers it; meanwhile the polling goes on, and
    // the lines it loses bring no second notice.
    void pollingGoesOnWhileTheNoticeStands_data()
    {
        QTest::addColumn<bool>("diskFull");  // else the log folder is removed
        QTest::newRow("disk full") << true;
        QTest::newRow("log folder removed") << false;
    }

    void pollingGoesOnWhileTheNoticeStands()
    {
        QFETCH(bool, diskFull);
        AppRig rig;
        StartConnected(rig);
        rig.adapter.setReply("010C", {{0, "41 0C 1A F8 \r\r>"}});
        int sentWhileShown = -1;
        rig.boxes.onShow([&](const MessageBoxRecorder::Shown& box) {
            if (!box.text.startsWith(kNotWritten))
                return;
            const qsizetype before = rig.adapter.commands().size();
            (void)QTest::qWaitFor([&] { return rig.adapter.commands().size() >= before + 5; }, 30000);
            sentWhileShown = int(rig.adapter.commands().size() - before);
        });
        const QString folder = rig.file("logs");
        StartPolling(rig, folder, {1});
        rig.app->window.timAquire->start();
        QTRY_VERIFY(LogLines(folder).size() >= 2);
        std::optional<ScopedFileSizeLimit> disk;
        if (diskFull)
            disk.emplace(QFileInfo(logFile(folder)).size() + 2);
        else
            QVERIFY(QDir(folder).removeRecursively());

        QTRY_VERIFY_WITH_TIMEOUT(sentWhileShown >= 0, 60000);
        QVERIFY2(sentWhileShown >= 5, qPrintable(QString::number(sentWhileShown)));
        const qsizetype after = rig.adapter.commands().size();
        QTRY_VERIFY(rig.adapter.commands().size() >= after + 5);
        disk.reset();
        rig.app->window.liveData->optStart[1]->click();
        QCOMPARE(noticesNotWritten(rig), 1);
    }

    // Stop and Start chosen while a request of a tick waits, into a log folder that
    // cannot be made: the notice comes once the tick is over, not at its next request.
    void aNoticeRaisedInATickWaitsForItsEnd()
    {
        AppRig rig;
        StartConnected(rig);
        rig.adapter.setReply("010C", {{0, "41 0C 1A F8 \r\r>"}});
        rig.adapter.setReply("010D", {{0, "41 0D 3C \r\r>"}});
        StartPolling(rig, rig.file("logs"), {1, 2});
        rig.writeFile("notAFolder", "text");
        LiveDataPage& live = *rig.app->window.liveData;
        QList<bool> shownInATick;
        rig.boxes.onShow([&](const MessageBoxRecorder::Shown&) { shownInATick << rig.app->pollingTick.blnPolling; });
        rig.duringNextPump([&] {
            rig.app->window.dataSettings->Text1->setText(rig.file("notAFolder/logs"));
            live.optStart[1]->click();
            live.optStart[0]->click();
        });
        const qsizetype before = rig.adapter.commands().size();
        rig.app->pollingTick.timAquire_Timer();
        QCOMPARE(rig.adapter.commands().mid(before), QStringList({"010C", "010D"}));
        QVERIFY(rig.boxes.shown().isEmpty());
        QTRY_COMPARE(shownInATick, QList<bool>{false});
        QVERIFY(rig.boxes.texts()[0].startsWith(QStringLiteral("ログファイルを作成できませんでした。")));
        live.optStart[1]->click();
    }
};

QTEST_MAIN(LogWriteFailuresTest)
#include "test_log_write_failures.moc"
