// The sensor choice, Start and Stop, and the polling tick on the window, through
// the fake adapter.
#include "live_data/ui/DataSettingsPage.h"
#include "live_data/ui/GaugeBar.h"
#include "live_data/ui/LiveDataPage.h"
#include "live_data/ui/PanelFrame.h"
#include "main_window/core/modIniEdit.h"
#include "platform/core/Cp932.h"
#include "support/AppRig.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {
void choose(DataSettingsPage& page, std::initializer_list<int> rows)
{
    for (int row : rows) {
        QListWidgetItem* item = page.lstSensor->item(row);
        page.lstSensor->setCurrentItem(item, QItemSelectionModel::Toggle);
    }
}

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

// Start-up as on a machine that has run before, connected to the fake adapter.
void startConnected(AppRig& rig)
{
    rig.adapter.setReply("atz", {{0, "\r\rELM327 v1.5\r\r>"}});
    rig.adapter.setReply("ate0", {{0, "OK\r\r>"}});
    rig.adapter.setReply("AT SP 0", {{0, "OK\r\r>"}});
    WriteIni("COMPort", "Port", "1");
    WriteIni("COMPort", "Speed", "1");
    rig.app->start();
    QVERIFY(rig.app->linkState.blnConnected);
}
}

class PollingTest : public QObject {
    Q_OBJECT
private slots:
    void applyStoresAndPacksTheChoice()
    {
        AppRig rig;
        rig.app->start();
        DataSettingsPage& page = *rig.app->window.dataSettings;
        choose(page, {40, 3, 1});
        QVERIFY(page.Command5->isEnabled());
        page.Command5->click();
        QVERIFY(!page.Command5->isEnabled());
        QCOMPARE(slotEntries(rig.app->slotTable), packed({1, 3, 40}));
        for (int i = 0; i < 71; ++i)
            QCOMPARE(ReadIni("Sensors", QString::number(i)), QString(i == 1 || i == 3 || i == 40 ? "1" : "0"));
    }

    void aTwentyFirstSensorIsRefused()
    {
        AppRig rig;
        rig.app->start();
        rig.boxes.clear();
        DataSettingsPage& page = *rig.app->window.dataSettings;
        for (int row = 0; row < 20; ++row)
            choose(page, {row});
        QVERIFY(rig.boxes.shown().isEmpty());
        choose(page, {30});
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
        choose(page, {50});
        QTest::keyClick(page.lstSensor, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(rig.boxes.texts(), QStringList{"同時に選択できるセンサーは20個までです。"});
        QCOMPARE(page.lstSensor->selectedItems().size(), 20);
        QVERIFY(page.lstSensor->item(50)->isSelected());
        QVERIFY(page.Command5->isEnabled());
        page.Command5->click();
        QCOMPARE(slotEntries(rig.app->slotTable)[19] != -1 && slotEntries(rig.app->slotTable)[20] == -1, true);
    }

    void startWithoutSensorsIsRefused()
    {
        AppRig rig;
        rig.app->start();
        rig.boxes.clear();
        LiveDataPage& live = *rig.app->window.liveData;
        live.optStart[0]->click();
        QCOMPARE(rig.app->window.tab(), int(frmMain::TabDataSettings));
        QCOMPARE(rig.boxes.texts(), QStringList{"監視するセンサーを選択してください。"});
        QVERIFY(live.optStart[1]->isChecked());
        QVERIFY(!rig.app->window.timAquire->isActive());
    }

    void aTickFillsPanelsLogAndRate()
    {
        AppRig rig;
        startConnected(rig);
        rig.adapter.setReply("010C", {{0, "41 0C 1A F8 \r\r>"}});
        rig.adapter.setReply("010D", {{0, "NO DATA\r\r>"}});
        rig.adapter.setReply("0105", {{0, "41 05 7B \r\r>"}});
        WriteIni("Log", "Enable", "1");
        DataSettingsPage& settings = *rig.app->window.dataSettings;
        settings.chkLog->setChecked(true);
        settings.Text1->setText(rig.file("logs/run"));
        choose(settings, {1, 2, 13});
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

    void notConnectedSendsNothing()
    {
        AppRig rig;
        rig.app->start();
        WriteIni("Sensors", "1", "1");
        rig.app->sensorChoice.RestoreChoice(20);
        rig.app->window.liveData->optStart[0]->click();
        rig.app->window.timAquire->stop();
        rig.app->pollingTick.timAquire_Timer();
        QVERIFY(rig.adapter.received().isEmpty());
        QCOMPARE(rig.app->window.liveData->Label2->text(), QStringLiteral("0"));
    }

    void stopAndApplyDuringATick()
    {
        AppRig rig;
        startConnected(rig);
        rig.adapter.setReply("010C", {{0, "41 0C 1A F8 \r\r>"}});
        rig.adapter.setReply("010D", {{0, "41 0D 3C \r\r>"}});
        rig.adapter.setReply("0104", {{0, "41 04 80 \r\r>"}});
        DataSettingsPage& settings = *rig.app->window.dataSettings;
        choose(settings, {1, 2});
        settings.Command5->click();
        rig.app->window.liveData->optStart[0]->click();
        rig.app->window.timAquire->stop();
        const int before = rig.adapter.commands().size();
        // While the first request waits the user picks another second sensor and applies
        // it: Stop is selected and the rest of this tick polls the new table.
        rig.duringNextPump([&] {
            choose(settings, {2, 3});
            settings.Command5->click();
        });
        rig.app->window.timAquire->start();
        rig.app->pollingTick.timAquire_Timer();
        QCOMPARE(rig.adapter.commands().mid(before), QStringList({"010C", "0104"}));
        QVERIFY(rig.app->window.liveData->optStart[1]->isChecked());
        QVERIFY(!rig.app->window.timAquire->isActive());
        QCOMPARE(rig.app->window.liveData->lblData[1]->text(), QStringLiteral("50 %"));
    }

    void aTimerEventDuringATickDoesNothing()
    {
        AppRig rig;
        startConnected(rig);
        rig.adapter.setReply("010C", {{0, "41 0C 1A F8 \r\r>"}});
        choose(*rig.app->window.dataSettings, {1});
        rig.app->window.dataSettings->Command5->click();
        const int before = rig.adapter.commands().size();
        rig.duringNextPump([&] { rig.app->pollingTick.timAquire_Timer(); });
        rig.app->pollingTick.timAquire_Timer();
        QCOMPARE(rig.adapter.commands().size(), before + 1);
    }
};

QTEST_MAIN(PollingTest)
#include "test_polling.moc"
