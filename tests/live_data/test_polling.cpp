// The sensor choice, Start and Stop, and the polling tick on the window, through
// the fake adapter.
#include "adapter_link/ui/CommSettingsPage.h"
#include "live_data/ui/DataSettingsPage.h"
#include "live_data/ui/GaugeBar.h"
#include "live_data/ui/LiveDataPage.h"
#include "live_data/ui/PanelFrame.h"
#include "platform/core/modIniEdit.h"
#include "platform/core/Cp932.h"
#include "live_data/core/StripChart.h"
#include "support/AppRig.h"
#include "support/LivePolling.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {
QList<int> slotEntries(const SlotTable& table)
{
    QList<int> entries;
    for (short entry : table.intSlotSensor)
        entries << entry;
    return entries;
}

QList<int> packed(QList<int> chosen)
{
    while (chosen.size() < 71)
        chosen << -1;
    return chosen;
}

// Counts the times a file in a folder is opened, whoever opens it.
class OpenCounter {
public:
    OpenCounter(const QString& folder, const QString& name)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_name(QFile::encodeName(name))
    {
        // Closes are watched as well: the kernel folds an event into the one before it
        // when that is the same and not read yet, so opens alone would count as one.
        inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE);
    }
    ~OpenCounter() { ::close(m_fd); }

    int count()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_OPEN) && event->len > 0 && m_name == event->name)
                    ++m_count;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_fd;
    QByteArray m_name;
    int m_count = 0;
};
}

class PollingTest : public QObject {
    Q_OBJECT
private slots:
    void applyStoresAndPacksTheChoice()
    {
        AppRig rig;
        rig.app->start();
        DataSettingsPage& page = *rig.app->window.dataSettings;
        ChooseSensors(page, {40, 3, 1});
        QVERIFY(page.Command5->isEnabled());
        page.Command5->click();
        QVERIFY(!page.Command5->isEnabled());
        QCOMPARE(slotEntries(rig.app->slotTable), packed({1, 3, 40}));
        for (int i = 0; i < 71; ++i)
            QCOMPARE(ReadIni("Sensors", QString::number(i)), QString(i == 1 || i == 3 || i == 40 ? "1" : "0"));
    }

    // However large setting.ini has grown, the choice of 71 sensors costs one read of it.
    void theStartReadsTheChoiceInOneRead()
    {
        AppRig rig;
        QByteArray content = "[COMPort]\r\nPort=1\r\nSpeed=1\r\n[Sensors]\r\n";
        for (int i = 0; i < 71; ++i)
            content += QByteArray::number(i) + (i == 4 || i == 12 ? "=1\r\n" : "=0\r\n");
        rig.writeFile("setting.ini", content);
        OpenCounter opens(rig.home(), "setting.ini");
        rig.app->start();
        QCOMPARE(slotEntries(rig.app->slotTable), packed({4, 12}));
        // The six other keys of the start (port, speed, log switch and folder, maker,
        // protocol search) are read one by one, the sensors' 71 keys in one read.
        QVERIFY2(opens.count() <= 6 + 1, qPrintable(QString::number(opens.count())));
        const int beforeChoice = opens.count();
        rig.app->sensorChoice.RestoreChoice(SlotTable::kPolled);
        QCOMPARE(opens.count() - beforeChoice, 1);
    }

    void aTwentyFirstSensorIsRefused()
    {
        AppRig rig;
        rig.app->start();
        rig.boxes.clear();
        DataSettingsPage& page = *rig.app->window.dataSettings;
        for (int row = 0; row < 20; ++row)
            ChooseSensors(page, {row});
        QVERIFY(rig.boxes.shown().isEmpty());
        ChooseSensors(page, {30});
        QCOMPARE(rig.boxes.texts(), QStringList{"同時に選択できるセンサーは20個までです。"});
        QCOMPARE(page.lstSensor->selectedItems().size(), 20);
        QVERIFY(!page.lstSensor->item(30)->isSelected());
        QVERIFY(page.Command5->isEnabled());
    }

    void selectingManyAtOnceKeepsTwenty()
    {
        AppRig rig;
        rig.app->start();
        rig.boxes.clear();
        DataSettingsPage& page = *rig.app->window.dataSettings;
        ChooseSensors(page, {50});
        QTest::keyClick(page.lstSensor, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(rig.boxes.texts(), QStringList{"同時に選択できるセンサーは20個までです。"});
        QCOMPARE(page.lstSensor->selectedItems().size(), 20);
        QVERIFY(page.lstSensor->item(50)->isSelected());
        QVERIFY(page.Command5->isEnabled());
        page.Command5->click();
        QCOMPARE(slotEntries(rig.app->slotTable)[19] != -1 && slotEntries(rig.app->slotTable)[20] == -1, true);
    }

    // Start that cannot poll: the notice, the tab where the user mends it, and Stop
    // again; nothing else of Start happens. A missing choice is named first.
    void startThatCannotPollIsRefused_data()
    {
        QTest::addColumn<QString>("link");  // "never connected", "connected", "port changed"
        QTest::addColumn<bool>("sensorApplied");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("notice");
        const QString chooseSensors = QStringLiteral("監視するセンサーを選択してください。");
        const QString notConnected = QStringLiteral("アダプターに接続されていません。通信設定タブで接続してください。");
        QTest::newRow("no sensor applied") << "connected" << false << int(frmMain::TabDataSettings) << chooseSensors;
        QTest::newRow("no sensor applied, never connected")
            << "never connected" << false << int(frmMain::TabDataSettings) << chooseSensors;
        QTest::newRow("before any connect") << "never connected" << true << int(frmMain::TabComm) << notConnected;
        QTest::newRow("after a port change") << "port changed" << true << int(frmMain::TabComm) << notConnected;
    }

    void startThatCannotPollIsRefused()
    {
        QFETCH(QString, link);
        QFETCH(bool, sensorApplied);
        QFETCH(int, tab);
        QFETCH(QString, notice);
        AppRig rig;
        if (link == "never connected")
            rig.app->start();
        else
            StartConnected(rig);
        DataSettingsPage& settings = *rig.app->window.dataSettings;
        settings.chkLog->setChecked(true);
        settings.Text1->setText(rig.file("logs"));
        if (sensorApplied) {
            ChooseSensors(settings, {1});
            settings.Command5->click();
        }
        if (link == "port changed")
            rig.app->window.comm->Option1[1]->click();
        QCOMPARE(rig.app->linkState.blnConnected, link == "connected");
        LiveDataPage& live = *rig.app->window.liveData;
        live.lblData[0]->setText("kept");
        rig.boxes.clear();
        const int sent = rig.adapter.commands().size();

        live.optStart[0]->click();
        QCOMPARE(rig.app->window.tab(), tab);
        QCOMPARE(rig.boxes.texts(), QStringList{notice});
        QCOMPARE(rig.boxes.shown()[0].kind, MsgKind::Notice);
        QVERIFY(live.optStart[1]->isChecked());
        QVERIFY(!rig.app->window.timAquire->isActive());
        QVERIFY(settings.chkLog->isEnabled());
        QCOMPARE(live.lblData[0]->text(), QStringLiteral("kept"));
        QVERIFY(!QFileInfo::exists(rig.file("logs")));
        QCOMPARE(rig.adapter.commands().size(), sent);
        QCOMPARE(rig.boxes.shown().size(), 1);
    }

    void aTickFillsPanelsLogAndRate()
    {
        AppRig rig;
        StartConnected(rig);
        rig.adapter.setReply("010C", {{0, "41 0C 1A F8 \r\r>"}});
        rig.adapter.setReply("010D", {{0, "NO DATA\r\r>"}});
        rig.adapter.setReply("0105", {{0, "41 05 7B \r\r>"}});
        WriteIni("Log", "Enable", "1");
        DataSettingsPage& settings = *rig.app->window.dataSettings;
        settings.chkLog->setChecked(true);
        settings.Text1->setText(rig.file("logs/run"));
        ChooseSensors(settings, {1, 2, 13});
        settings.Command5->click();
        LiveDataPage& live = *rig.app->window.liveData;
        live.lblData[1]->setText("kept");

        live.optStart[0]->click();
        QVERIFY(rig.app->window.timAquire->isActive());
        QVERIFY(!settings.chkLog->isEnabled());
        rig.app->window.timAquire->stop();
        rig.timeOfDay = 36000.25f;
        rig.app->pollingTick.timAquire_Timer();

        QCOMPARE(live.FrameItem[0]->title(), QStringLiteral("Engine RPM: エンジン回転数"));
        QCOMPARE(live.lblData[0]->text(), QStringLiteral("1726 RPM"));
        QCOMPARE(live.FrameItem[1]->title(), QStringLiteral("Vehicle Speed: 車速"));
        QCOMPARE(live.lblData[1]->text(), QString());
        QCOMPARE(live.FrameItem[2]->title(), QStringLiteral("Coolant Temperature: クーラント温度"));
        QVERIFY(live.lblData[2]->text().startsWith("83"));
        QVERIFY(GaugeBar::value(live.ProgressBar1[2]) > 0);
        QCOMPARE(live.FrameItem[3]->title(), QString());

        const QStringList logs = QDir(rig.file("logs/run")).entryList({"*.log"});
        QCOMPARE(logs.size(), 1);
        const QList<QByteArray> lines = rig.fileBytes("logs/run/" + logs[0]).split('\n');
        QCOMPARE(lines.size(), 3);  // header, one pass, and what follows the last CR LF
        QCOMPARE(Cp932::decode(lines[0]), QStringLiteral("\tEngine RPM: エンジン回転数\tVehicle Speed: 車速\t"
                                                         "Coolant Temperature: クーラント温度\t\r"));
        const QList<QByteArray> cells = lines[1].split('\t');
        QCOMPARE(cells.mid(1), QList<QByteArray>({"1726", "Error", "83", "\r"}));

        // The first pass measures from midnight; the next, a quarter second later, 4 a second.
        QCOMPARE(live.Label2->text(), QStringLiteral("0.0"));
        rig.timeOfDay = 36000.5f;
        rig.app->pollingTick.timAquire_Timer();
        QCOMPARE(live.Label2->text(), QStringLiteral("4.0"));

        live.optStart[1]->click();
        QVERIFY(settings.chkLog->isEnabled());
        QCOMPARE(live.lblData[0]->text(), QStringLiteral("1726 RPM"));
    }

    // A folder saved by a program that wrote its kanji with the other code: the box and
    // the folder made at Start hold the character alone, and the settings file keeps the
    // bytes it had.
    void logFolderWithATwinCodeIsMadeWithTheCharacterAlone()
    {
        AppRig rig;
        const QByteArray settings = "[COMPort]\r\nPort=1\r\nSpeed=1\r\n[Log]\r\nEnable=1\r\nFileLocation="
                                    + Cp932::encode(rig.file("logs/")) + "\xED\x40\r\n";
        rig.writeFile("setting.ini", settings);
        StartConnected(rig);
        QCOMPARE(rig.fileBytes("setting.ini"), settings);
        DataSettingsPage& page = *rig.app->window.dataSettings;
        QCOMPARE(page.Text1->text(), rig.file(QString::fromUtf8("logs/纊")));

        rig.adapter.setReply("010C", {{0, "41 0C 1A F8 \r\r>"}});
        ChooseSensors(page, {1});
        page.Command5->click();
        rig.app->window.liveData->optStart[0]->click();
        rig.app->window.timAquire->stop();
        const QStringList made = QDir(rig.file("logs")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(made.size(), 1);
        QCOMPARE(QFile::encodeName(made[0]), QByteArray("\xE7\xBA\x8A"));
        QCOMPARE(QDir(rig.file("logs/" + made[0])).entryList({"*.log"}).size(), 1);
        QVERIFY(rig.fileBytes("setting.ini").contains("FileLocation=" + Cp932::encode(rig.file("logs/")) + "\xED\x40\r\n"));
    }

    // A link lost after Start (the lost port selects Stop as well, but a tick may
    // already be due): the tick sends nothing.
    void aTickWithoutALinkSendsNothing()
    {
        AppRig rig;
        StartConnected(rig);
        StartPolling(rig, rig.file("logs"), {1});
        rig.app->linkState.blnConnected = false;
        const QByteArray before = rig.adapter.received();
        rig.app->pollingTick.timAquire_Timer();
        QCOMPARE(rig.adapter.received(), before);
        QCOMPARE(rig.app->window.liveData->Label2->text(), QStringLiteral("0"));
    }

    // What the adapter answers to "010D" on panel 0, with a good reading on panel 1: the
    // log cell, the panel and the chart. Only an answer to the PID asked for is a reading.
    void onlyAnAnswerIsAReading_data()
    {
        QTest::addColumn<QByteArray>("reply"); // empty: the adapter stays silent
        QTest::addColumn<QString>("cell");
        const QString error = QStringLiteral("Error");
        QTest::newRow("answer") << QByteArray("41 0D 3C \r\r>") << "60";
        QTest::newRow("searching first") << QByteArray("SEARCHING...\r41 0D 3C \r\r>") << "60";
        QTest::newRow("several control units") << QByteArray("41 0D 3C \r41 0D 50 \r\r>") << "60";
        QTest::newRow("NO DATA") << QByteArray("NO DATA\r\r>") << error;
        QTest::newRow("UNABLE TO CONNECT") << QByteArray("SEARCHING...\rUNABLE TO CONNECT\r\r>") << error;
        QTest::newRow("CAN ERROR") << QByteArray("CAN ERROR\r\r>") << error;
        QTest::newRow("BUS INIT: ...ERROR") << QByteArray("BUS INIT: ...ERROR\r\r>") << error;
        QTest::newRow("STOPPED") << QByteArray("STOPPED\r\r>") << error;
        QTest::newRow("BUFFER FULL") << QByteArray("BUFFER FULL\r\r>") << error;
        QTest::newRow("?") << QByteArray("?\r\r>") << error;
        QTest::newRow("negative response") << QByteArray("7F 01 12 \r\r>") << error;
        QTest::newRow("answer to another PID") << QByteArray("41 0C 1A F8 \r\r>") << error;
        QTest::newRow("ComPort Timeout") << QByteArray() << error;
    }

    void onlyAnAnswerIsAReading()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, cell);
        AppRig rig;
        StartConnected(rig);
        rig.adapter.setReply("010D", reply.isEmpty() ? FakeAdapter::Reply{} : FakeAdapter::Reply{{0, reply}});
        rig.adapter.setReply("0104", {{0, "41 04 80 \r\r>"}});
        StartPolling(rig, rig.file("logs"), {2, 3});
        LiveDataPage& live = *rig.app->window.liveData;
        live.lblData[0]->setText("kept");
        rig.app->pollingTick.timAquire_Timer();

        const bool read = cell != "Error";
        QCOMPARE(LogLines(rig.file("logs")).value(1).split('\t').mid(1), QStringList({cell, "50", ""}));
        QCOMPARE(live.lblData[0]->text(), read ? QStringLiteral("60 km/h") : QStringLiteral("kept"));
        QCOMPARE(live.lblData[1]->text(), QStringLiteral("50 %"));
        // The tick's one sample, whichever panel has a reading; panel 0 only when it has one.
        const StripChart& chart = rig.app->chartControls.chart();
        QCOMPARE(chart.lngChartX(), 1);
        QCOMPARE(chart.lngPrevY(0), read ? -24 : 0);
        QCOMPARE(chart.lngPrevY(1), -50);
    }

    // Stop, Apply or a link that is lost while a request waits end the pass after that
    // request: the rest of it is not polled and its unfinished log line is not written.
    void aPassEndsAfterTheRequestInHand_data()
    {
        QTest::addColumn<QString>("during");
        QTest::newRow("Stop") << "stop";
        QTest::newRow("Apply") << "apply";
        QTest::newRow("link lost") << "disconnect";
    }

    void aPassEndsAfterTheRequestInHand()
    {
        QFETCH(QString, during);
        AppRig rig;
        StartConnected(rig);
        rig.adapter.setReply("010C", {{0, "41 0C 1A F8 \r\r>"}});
        rig.adapter.setReply("010D", {{0, "41 0D 3C \r\r>"}});
        rig.adapter.setReply("0104", {{0, "41 04 80 \r\r>"}});
        StartPolling(rig, rig.file("logs"), {1, 2, 3});
        LiveDataPage& live = *rig.app->window.liveData;
        DataSettingsPage& settings = *rig.app->window.dataSettings;
        const int before = rig.adapter.commands().size();
        rig.duringNextPump([&] {
            if (during == "stop") {
                live.optStart[1]->click();
            } else if (during == "apply") {
                ChooseSensors(settings, {1});
                settings.Command5->click();
            } else {
                rig.app->linkState.blnConnected = false;
            }
        });
        rig.timeOfDay = 36000.25f;
        rig.app->pollingTick.timAquire_Timer();

        QCOMPARE(rig.adapter.commands().mid(before), QStringList{"010C"});
        QCOMPARE(live.lblData[0]->text(), QStringLiteral("1726 RPM"));
        QCOMPARE(live.FrameItem[1]->title(), QString());
        QCOMPARE(live.Label2->text(), QStringLiteral("0"));
        QCOMPARE(LogLines(rig.file("logs")).size(), 1);
        QVERIFY(!rig.app->pollingTick.blnPolling);
    }

    // The folder cannot be made (a file stands in its way, which stops even the
    // superuser): one notice naming the log file, and polling goes on.
    void aLogThatCannotBeCreatedIsReportedOnce()
    {
        AppRig rig;
        StartConnected(rig);
        rig.adapter.setReply("010C", {{0, "41 0C 1A F8 \r\r>"}});
        rig.writeFile("notAFolder", "text");
        const QString folder = rig.file("notAFolder/logs");
        rig.boxes.clear();
        const QDateTime before = QDateTime::currentDateTime();
        StartPolling(rig, folder, {1});
        // Shown once Start's event is done, so that the ticks it lets run find the run ready.
        QVERIFY(rig.boxes.shown().isEmpty());
        QTRY_COMPARE(rig.boxes.shown().size(), 1);
        const QString text = rig.boxes.shown().first().text;
        QVERIFY2(text.startsWith(QStringLiteral("ログファイルを作成できませんでした。保存場所を確認してください。\n")
                                 + folder + "/" + before.toString("yyyy-MM-dd")),
                 qPrintable(text));
        QVERIFY(rig.app->window.liveData->optStart[0]->isChecked());

        rig.app->pollingTick.timAquire_Timer();
        rig.app->pollingTick.timAquire_Timer();
        QCOMPARE(rig.app->window.liveData->lblData[0]->text(), QStringLiteral("1726 RPM"));
        QCOMPARE(rig.boxes.shown().size(), 1);
    }

    void aTimerEventDuringATickDoesNothing()
    {
        AppRig rig;
        StartConnected(rig);
        rig.adapter.setReply("010C", {{0, "41 0C 1A F8 \r\r>"}});
        ChooseSensors(*rig.app->window.dataSettings, {1});
        rig.app->window.dataSettings->Command5->click();
        const int before = rig.adapter.commands().size();
        rig.duringNextPump([&] { rig.app->pollingTick.timAquire_Timer(); });
        rig.app->pollingTick.timAquire_Timer();
        QCOMPARE(rig.adapter.commands().size(), before + 1);
    }
};

QTEST_MAIN(PollingTest)
#include "test_polling.moc"
