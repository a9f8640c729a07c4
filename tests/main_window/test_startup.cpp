// Start-up: the settings applied to the window, the first run, and the connect.
#include "adapter_link/ui/CommSettingsPage.h"
#include "live_data/ui/DataSettingsPage.h"
#include "live_data/ui/LiveDataPage.h"
#include "platform/core/modIniEdit.h"
#include "support/AppRig.h"
#include "support/ConnectReplies.h"
#include "support/Patience.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {
// Compared as a whole string, so it has to match the notice start-up shows character for
// character. firstRunWithoutSettingsFile() expects it as the one box shown, while portAndSpeed()
// asks only whether it is among the boxes.
const QString kFirstRun = QStringLiteral("デバイスのCOMポート番号と通信速度を設定し、接続ボタンを押してください。");

// Goes down the rows from the top, so the result is in ascending order and can be compared
// directly with an expected list. No selection gives an empty list.
QList<int> selectedSensors(const DataSettingsPage& page)
{
    QList<int> rows;
    for (int i = 0; i < page.lstSensor->count(); ++i) {
        if (page.lstSensor->item(i)->isSelected())
            rows << i;
    }
    return rows;
}
}

// Each test builds its own AppRig, so no settings or window state pass from one row to the next.
// Settings have to be written before start(), because the checks are about what start() makes of
// them.
class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void firstRunWithoutSettingsFile()
    {
        AppRig rig;
        ScriptConnectReplies(rig.adapter);
        rig.app->start();
        frmMain& w = rig.app->window;
        QCOMPARE(w.tab(), int(frmMain::TabComm));
        QCOMPARE(rig.boxes.texts(), QStringList{kFirstRun});
        QCOMPARE(rig.boxes.shown()[0].kind, MsgKind::Notice);
        // The replies are scripted above although none is wanted, so an empty record means that
        // start-up sent nothing, not that the adapter stayed mute.
        QVERIFY(rig.adapter.received().isEmpty());
        QCOMPARE(rig.app->port.commPort(), 1);
        QCOMPARE(rig.app->port.settings(), QStringLiteral("9600,n,8,1"));
        // The defaults are not just used but stored. Speed holds the number of a choice and not a
        // rate: "1" stands for the 9600 seen in the port settings above.
        QCOMPARE(ReadIni("COMPort", "Port"), QStringLiteral("1"));
        QCOMPARE(ReadIni("COMPort", "Speed"), QStringLiteral("1"));
        QVERIFY(!w.liveData->picConnect->isHidden());
        QCOMPARE(w.liveData->picConnect->pixmap().toImage(), w.picConnecting->pixmap().toImage());
        QCOMPARE(w.dataSettings->lstSensor->count(), 71);
        QVERIFY(!w.dataSettings->chkLog->isChecked());
        QCOMPARE(w.dataSettings->Text1->text(), rig.file("Log"));
        QVERIFY(w.isVisible());
    }

    // An empty port or speed means that the key is left out of the file. The first run hangs on
    // the missing port alone: a stored speed does not prevent it, and a missing speed does not
    // cause it.
    void portAndSpeed_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<int>("commPort");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("portAfter");
        QTest::addColumn<QString>("speedAfter");
        QTest::newRow("speed stored, port missing") << "" << "3" << true << 1 << "115200,n,8,1" << "1" << "3";
        QTest::newRow("port 3, speed missing") << "3" << "" << false << 3 << "9600,n,8,1" << "3" << "1";
        QTest::newRow("COM8 at 230400") << "8" << "4" << false << 8 << "230400,n,8,1" << "8" << "4";
        // Each key falls back on its own: port 9 becomes 1, yet speed 2 is still honoured as
        // 38400. The corrected port is written back, and since a port was stored this is no first
        // run.
        QTest::newRow("port naming no button") << "9" << "2" << false << 1 << "38400,n,8,1" << "1" << "2";
        QTest::newRow("port and speed not numbers") << "abc" << "fast" << false << 1 << "9600,n,8,1" << "1" << "1";
    }

    void portAndSpeed()
    {
        QFETCH(QString, port);
        QFETCH(QString, speed);
        QFETCH(bool, firstRun);
        QFETCH(int, commPort);
        QFETCH(QString, settings);
        QFETCH(QString, portAfter);
        QFETCH(QString, speedAfter);
        AppRig rig;
        ScriptConnectReplies(rig.adapter);
        // Takes the port expected after any fallback, not the stored one: for a stored "9" or
        // "abc" this is 1.
        rig.adapter.pointComPort(commPort);
        if (!port.isEmpty())
            WriteIni("COMPort", "Port", port);
        if (!speed.isEmpty())
            WriteIni("COMPort", "Speed", speed);
        rig.app->start();
        QCOMPARE(rig.app->port.commPort(), commPort);
        QCOMPARE(rig.app->port.settings(), settings);
        QCOMPARE(ReadIni("COMPort", "Port"), portAfter);
        QCOMPARE(ReadIni("COMPort", "Speed"), speedAfter);
        QCOMPARE(rig.boxes.texts().contains(kFirstRun), firstRun);
        // Without a first run, start-up connects.
        QCOMPARE(rig.adapter.commands().value(0), firstRun ? QString() : QStringLiteral("atz"));
        QCOMPARE(rig.app->linkState.blnConnected, !firstRun);
    }

    void chosenSensorsRestored_data()
    {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QList<int>>("restored");
        QTest::newRow("three") << QList<int>{1, 3, 40} << QList<int>{1, 3, 40};
        QList<int> many;
        for (int i = 0; i < 25; ++i)
            many << i * 2;
        // Stores the 25 even numbers 0 to 48. Only the first 20 come back, 0 to 38, so the five
        // from 40 on are dropped.
        QTest::newRow("25 chosen by hand") << many << many.mid(0, 20);
    }

    void chosenSensorsRestored()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QList<int>, restored);
        AppRig rig;
        // Only "1" marks a sensor as chosen. Key 5 is in neither stored list, so the loop below
        // does not overwrite this value, and row 5 has to stay unselected.
        WriteIni("Sensors", "5", "yes");
        for (int i : stored)
            WriteIni("Sensors", QString::number(i), "1");
        rig.app->start();
        QCOMPARE(selectedSensors(*rig.app->window.dataSettings), restored);
        // The slots are filled from the front without gaps and the rest hold -1. For 1, 3 and 40,
        // slots 0 to 2 hold these numbers and slots 3 to 70 hold -1.
        for (int k = 0; k < 71; ++k)
            QCOMPARE(int(rig.app->slotTable.intSlotSensor[k]), k < restored.size() ? restored[k] : -1);
    }

    // Only the exact text "1" ticks the box; other text and a missing key leave it clear.
    void logSwitch_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("missing") << "" << false;
    }

    void logSwitch()
    {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        AppRig rig;
        if (!stored.isEmpty())
            WriteIni("Log", "Enable", stored);
        WriteIni("Log", "FileLocation", "/var/tmp/vantorq logs");
        rig.app->start();
        QCOMPARE(rig.app->window.dataSettings->chkLog->isChecked(), ticked);
        // Start-up must leave the stored switch as it found it: "yes" is not turned into "0", and
        // a missing key still reads as empty.
        QCOMPARE(ReadIni("Log", "Enable"), stored);
        QCOMPARE(rig.app->window.dataSettings->Text1->text(), QStringLiteral("/var/tmp/vantorq logs"));
    }

    // The comparison is case-sensitive and only the exact "Off" switches the option off, so "off"
    // and "OFF" count as on.
    void protocolSwitch_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("checked");
        QTest::newRow("Off") << "Off" << false;
        QTest::newRow("off") << "off" << true;
        QTest::newRow("OFF") << "OFF" << true;
        QTest::newRow("On") << "On" << true;
    }

    void protocolSwitch()
    {
        QFETCH(QString, stored);
        QFETCH(bool, checked);
        AppRig rig;
        ScriptConnectReplies(rig.adapter);
        // Without a stored port this would be a first run, which does not connect. The command
        // list would then be empty and the "Off" row would pass without proving anything.
        WriteIni("COMPort", "Port", "1");
        WriteIni("Protocol", "Initialize", stored);
        rig.app->start();
        QCOMPARE(rig.app->window.Melmauto->isChecked(), checked);
        QCOMPARE(rig.adapter.commands().contains("AT SP 0"), checked);
    }

    void normalStartConnectsAndTheBannerGoes()
    {
        AppRig rig;
        ScriptConnectReplies(rig.adapter);
        WriteIni("COMPort", "Port", "1");
        WriteIni("COMPort", "Speed", "1");
        rig.app->start();
        frmMain& w = rig.app->window;
        // The full list in its order, with nothing before, between or after. No Protocol key is
        // stored, so "AT SP 0" is sent by default.
        QCOMPARE(rig.adapter.commands(), QStringList({"atz", "ate0", "AT SP 0"}));
        QVERIFY(rig.boxes.shown().isEmpty());
        QCOMPARE(w.tab(), int(frmMain::TabLiveData));
        QCOMPARE(w.liveData->picConnect->pixmap().toImage(), w.picConnected->pixmap().toImage());
        // The banner is still up with the connected picture when start() returns, so that picture
        // is checked first. It goes only while events are processed, which this macro does as it
        // polls, for up to kPatienceMs.
        QTRY_VERIFY_WITH_TIMEOUT(w.liveData->picConnect->isHidden(), kPatienceMs);
        QVERIFY(!w.timAquire->isActive());
    }

    void panelsStartInTheirOwnPlaces()
    {
        AppRig rig;
        // The drag and the drop come before start(), so the checks below show the state start-up
        // itself sets up: panel n in slot n, and no drag mark left over.
        rig.app->gaugePanels.FrameItem_DragOver(0, 2);
        rig.app->gaugePanels.FrameItem_DragDrop(19);
        rig.app->start();
        for (int n = 0; n < 20; ++n)
            QCOMPARE(rig.app->gaugePanels.arrangement().slotOf(n), n);
        QCOMPARE(rig.app->gaugePanels.intDragMark, short(999));
    }
};

// The tests create real widgets, so they need the application object with GUI support that this
// macro sets up.
QTEST_MAIN(StartUpTest)
#include "test_startup.moc"
