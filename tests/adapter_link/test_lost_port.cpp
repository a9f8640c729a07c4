// A port that fails under a request is a lost link, whoever sent the request: polling,
// the trouble codes or the connect itself. A time-out alone is no such thing.
#include "adapter_link/core/AdapterLink.h"
#include "adapter_link/ui/CommSettingsPage.h"
#include "platform/core/Clock.h"
#include "live_data/ui/DataSettingsPage.h"
#include "live_data/ui/LiveDataPage.h"
#include "platform/core/modIniEdit.h"
#include "support/AppRig.h"
#include "support/ConnectReplies.h"
#include "support/Patience.h"
#include "trouble_codes/ui/TroubleCodePage.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <thread>

namespace {
const QString kFailed = QStringLiteral("通信に失敗しました。設定を確認してください。");

// Start-up as on a machine that has run before, which connects by itself.
void startConnected(AppRig& rig)
{
    ScriptConnectReplies(rig.adapter);
    WriteIni("COMPort", "Port", "1");
    WriteIni("COMPort", "Speed", "1");
    rig.app->start();
    QVERIFY(rig.app->linkState.blnConnected);
    rig.boxes.clear();
}

// Unplugs the adapter while the command about to be sent waits for its silent answer.
// Until then the clock stands still: no time-out can come first, however slow the machine.
std::thread hangUpWhileWaiting(AppRig& rig, const QString& command)
{
    rig.adapter.setSilent(true);
    rig.clock.holdWhile([&rig] { return !rig.adapter.hungUp(); });
    return std::thread([&rig, command] {
        rig.adapter.waitForCommand(command);
        rig.adapter.hangUp();
    });
}

// Never times out. Before the request's first wait it lets the answer reach the port, so
// that the first read takes it whole; before the next wait the adapter is unplugged.
class HangUpAfterTheFirstRead : public Clock {
public:
    explicit HangUpAfterTheFirstRead(FakeAdapter& adapter) : m_adapter(adapter) {}
    qint64 currentSecond() override { return 0; }
    int msecsToNextSecond() override
    {
        if (++m_waits == 1)
            m_adapter.waitUntilUnread(8);
        else if (!m_adapter.hungUp())
            m_adapter.hangUp();
        return kPatienceMs;
    }

private:
    FakeAdapter& m_adapter;
    int m_waits = 0;
};

void verifyLost(AppRig& rig)
{
    frmMain& w = rig.app->window;
    QVERIFY(!rig.app->linkState.blnConnected);
    QVERIFY(w.liveData->optStart[1]->isChecked());
    QVERIFY(!w.timAquire->isActive());
    QVERIFY(w.comm->btnReConnect->isEnabled());
}
}

class LostPortTest : public QObject {
    Q_OBJECT
private slots:
    void hangUpWhilePollingStopsItWithOneNotice()
    {
        AppRig rig;
        startConnected(rig);
        frmMain& w = rig.app->window;
        for (int row : {0, 4, 12})
            w.dataSettings->lstSensor->item(row)->setSelected(true);
        w.dataSettings->Command5->click();
        w.liveData->optStart[0]->click();
        QTRY_VERIFY_WITH_TIMEOUT(rig.adapter.commands().size() > 9, kPatienceMs);

        rig.duringNextPump([&] { rig.adapter.hangUp(); });
        QTRY_VERIFY_WITH_TIMEOUT(w.liveData->optStart[1]->isChecked(), kPatienceMs);
        QTest::qWait(50);

        QCOMPARE(rig.boxes.texts(), QStringList{kFailed});
        QCOMPARE(rig.boxes.shown()[0].kind, MsgKind::Notice);
        verifyLost(rig);
        // Nothing more goes to the dead port.
        const qint64 recorded = QFileInfo(rig.file("rawdata.txt")).size();
        QTest::qWait(100);
        QCOMPARE(QFileInfo(rig.file("rawdata.txt")).size(), recorded);

        // The adapter is back, on a line of its own: a connect finds it.
        FakeAdapter back(QStringLiteral("ttyBACK"));
        ScriptConnectReplies(back);
        back.pointComPort(1);
        rig.clock.holdWhile([&back] { return back.replyOnItsWay(); });
        w.comm->btnReConnect->click();
        rig.clock.holdWhile({});
        QVERIFY(rig.app->linkState.blnConnected);
        QCOMPARE(back.commands(), QStringList({"atz", "ate0", "AT SP 0"}));
        QCOMPARE(rig.boxes.texts(), QStringList{kFailed});
    }

    void hangUpWhileTroubleCodesWait_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::newRow("read") << false;
        // The clear meets the failed port first; the read that follows it says nothing more.
        QTest::newRow("clear") << true;
    }

    void hangUpWhileTroubleCodesWait()
    {
        QFETCH(bool, clear);
        AppRig rig(1000);
        startConnected(rig);
        TroubleCodePage& page = *rig.app->window.troubleCodes;

        std::thread unplug = hangUpWhileWaiting(rig, clear ? QStringLiteral("04") : QStringLiteral("0101"));
        (clear ? page.btnClearDTC : page.btnReadDTC)->click();
        unplug.join();

        QCOMPARE(rig.boxes.texts().count(kFailed), 1);
        QCOMPARE(rig.boxes.texts().last(), kFailed);
        verifyLost(rig);
        QVERIFY(page.btnReadDTC->isEnabled());
        QCOMPARE(rig.adapter.commands().last(), clear ? QStringLiteral("04") : QStringLiteral("0101"));
    }

    void connectMeetingAFailedPortFails_data()
    {
        QTest::addColumn<int>("pump");
        QTest::addColumn<bool>("changePort");
        QTest::newRow("atz waiting") << 0 << false;
        QTest::newRow("ate0") << 1 << false;
        QTest::newRow("AT SP 0") << 2 << false;
        QTest::newRow("speed changed after the last request") << 3 << true;
    }

    void connectMeetingAFailedPortFails()
    {
        QFETCH(int, pump);
        QFETCH(bool, changePort);
        AppRig rig(1000);
        ScriptConnectReplies(rig.adapter);
        frmMain& w = rig.app->window;
        std::thread unplug;
        if (pump == 0)
            unplug = hangUpWhileWaiting(rig, QStringLiteral("atz"));
        else
            rig.duringPump(pump, [&] {
                if (changePort)
                    w.comm->Option2[1]->click();
                else
                    rig.adapter.hangUp();
            });

        w.comm->btnReConnect->click();
        if (unplug.joinable())
            unplug.join();

        QCOMPARE(rig.boxes.texts(), QStringList{kFailed});
        QVERIFY(!rig.app->linkState.blnConnected);
        QVERIFY(w.liveData->picConnect->isHidden());
        QVERIFY(w.comm->Picture3->isHidden());
        QVERIFY(!w.timPicture->isActive());
        QCOMPARE(w.tab(), int(frmMain::TabComm));
        QVERIFY(w.comm->btnReConnect->isEnabled());
    }

    // The user moves off the dead port and back and connects while the request that met
    // it lets events run: its failure belongs to the connection before.
    void failureNeverUndoesALaterConnect()
    {
        AppRig rig;
        startConnected(rig);
        frmMain& w = rig.app->window;
        w.dataSettings->lstSensor->item(12)->setSelected(true);
        w.dataSettings->Command5->click();
        FakeAdapter back(QStringLiteral("ttyBACK"));
        ScriptConnectReplies(back);
        rig.duringNextPump([&] {
            rig.adapter.hangUp();
            back.pointComPort(1);
            rig.duringNextPump([&] {
                w.comm->Option1[1]->click();
                w.comm->Option1[0]->click();
                w.comm->btnReConnect->click();
            });
        });

        w.liveData->optStart[0]->click();
        QTRY_VERIFY_WITH_TIMEOUT(back.commands().size() == 3, kPatienceMs);
        QTest::qWait(50);

        QVERIFY(rig.app->linkState.blnConnected);
        QVERIFY(!w.comm->btnReConnect->isEnabled());
        QVERIFY(rig.boxes.shown().isEmpty());
        QCOMPARE(rig.trafficList().first(), QStringLiteral("←atz"));
    }

    // The adapter pulled out mid-reply: what had come is kept, whether the request had
    // taken it before the line went or the port had while the window was idle, and the
    // empty reply tells the failure.
    void hangUpMidReplyKeepsWhatCame_data()
    {
        QTest::addColumn<bool>("takenByTheRequest");
        QTest::newRow("taken by the request") << true;
        QTest::newRow("taken while idle") << false;
    }

    void hangUpMidReplyKeepsWhatCame()
    {
        QFETCH(bool, takenByTheRequest);
        AppRig rig(1000);
        startConnected(rig);
        rig.adapter.setSilent(true);
        HangUpAfterTheFirstRead clock(rig.adapter);
        AdapterLink link(rig.app->port, rig.app->traffic, clock, [] {});
        if (takenByTheRequest) {
            rig.adapter.setSilent(false);
            rig.adapter.setReply("010C", {{0, "41 0C 1A"}});
        } else {
            rig.adapter.sendNow("41 0C 1A");
            QVERIFY(rig.adapter.waitUntilUnread(8));
            QTRY_VERIFY_WITH_TIMEOUT(rig.adapter.unreadByProgram() == 0, kPatienceMs);
            rig.adapter.hangUp();
            QTRY_VERIFY_WITH_TIMEOUT(rig.app->port.failed(), kPatienceMs);
        }

        QCOMPARE(link.SendCommand("010C"), QString());

        const QStringList records = rig.trafficList();
        const QStringList expected =
            takenByTheRequest ? QStringList{"←010C", "41 0C 1A", ""} : QStringList{"41 0C 1A", "←010C", ""};
        QCOMPARE(records.mid(records.size() - 3), expected);
        const QByteArray file = rig.fileBytes("rawdata.txt");
        QVERIFY(file.endsWith(takenByTheRequest ? QByteArray("010C\r\n41 0C 1A\r\n\r\n")
                                                : QByteArray("41 0C 1A\r\n\x81\xA9" "010C\r\n\r\n")));
    }

    void timeOutAloneChangesNothing()
    {
        AppRig rig;
        startConnected(rig);
        rig.adapter.setSilent(true);
        rig.app->window.troubleCodes->btnReadDTC->click();
        QCOMPARE(rig.trafficList().last(), QStringLiteral("ComPort Timeout"));
        // The read itself says the car did not answer; the link stays as it was.
        QVERIFY(!rig.boxes.texts().contains(kFailed));
        QVERIFY(rig.app->linkState.blnConnected);
        QVERIFY(!rig.app->window.comm->btnReConnect->isEnabled());
    }
};

QTEST_MAIN(LostPortTest)
#include "test_lost_port.moc"
