// Connecting, the port and speed choice, the protocol switch and the banners, on
// the real window with the fake adapter on COM1.
#include "adapter_link/ui/CommSettingsPage.h"
#include "live_data/ui/LiveDataPage.h"
#include "platform/core/modIniEdit.h"
#include "support/AppRig.h"
#include "support/ConnectReplies.h"
#include "support/Patience.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {
const QString kFailed = QStringLiteral("通信に失敗しました。設定を確認してください。");

// This adapter echoes the echo switch itself, as it still has its echo on then.
void scriptAdapter(FakeAdapter& adapter)
{
    // The shared replies go in first, so that the ate0 reply set after them is the one that
    // stands.
    ScriptConnectReplies(adapter);
    adapter.setReply("ate0", {{0, "ate0\rOK\r\r>"}});
}

// Sent by the adapter on its own; back once the bytes wait at the program's port.
void arriveUnasked(AppRig& rig, const QByteArray& bytes)
{
    // The wait matters to callers that close the port next: bytes still on their way could not be
    // recorded by that close.
    rig.adapter.sendNow(bytes);
    QVERIFY(rig.app->port.waitForInput(10000));
}

QImage shown(QLabel* label)
{
    // Compared as images, since QImage has an == that looks at the pixels and QPixmap has none.
    return label->pixmap().toImage();
}
}

// Each test works the controls of a window in an AppRig of its own and looks at both ends: the
// commands the fake adapter received, and the link state, banners, message boxes and traffic list
// the program made of them. A click() returns when the connect is over, so the checks can follow
// at once.
class ConnectTest : public QObject {
    Q_OBJECT
private slots:
    void connectSendsTheInitialisation_data()
    {
        QTest::addColumn<bool>("autoProtocol");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("protocol auto-detect on") << true << QStringList{"atz", "ate0", "AT SP 0"};
        QTest::newRow("protocol auto-detect off") << false << QStringList{"atz", "ate0"};
    }

    void connectSendsTheInitialisation()
    {
        QFETCH(bool, autoProtocol);
        QFETCH(QStringList, commands);
        AppRig rig;
        scriptAdapter(rig.adapter);
        frmMain& w = rig.app->window;
        w.Melmauto->setChecked(autoProtocol);
        // A leftover the connect has to clear away; if it stayed, both the size and the first
        // entry checked below would be wrong.
        rig.app->trafficList.append("from an earlier connect");

        w.comm->btnReConnect->click();

        QCOMPARE(rig.adapter.commands(), commands);
        QVERIFY(rig.app->linkState.blnConnected);
        QVERIFY(!w.comm->btnReConnect->isEnabled());
        // A command and its reply are one record each: three commands make 6, two make 4.
        QCOMPARE(rig.trafficList().size(), commands.size() * 2);
        QCOMPARE(rig.trafficList().first(), QStringLiteral("←atz"));
        // isHidden() asks for the label's own flag, so the answer does not depend on which tab is
        // in front.
        QVERIFY(!w.liveData->picConnect->isHidden());
        QCOMPARE(shown(w.liveData->picConnect), shown(w.picConnected));
        QVERIFY(!w.comm->Picture3->isHidden());
        QVERIFY(w.timPicture->isActive() && w.timConnected->isActive());
        QVERIFY(rig.boxes.shown().isEmpty());

        // Both banners go about a second later, and the timers with them.
        QTRY_VERIFY_WITH_TIMEOUT(w.liveData->picConnect->isHidden() && w.comm->Picture3->isHidden(), kPatienceMs);
        QVERIFY(!w.timPicture->isActive() && !w.timConnected->isActive());
        // The timers end the banners, not the connection, so the button stays disabled.
        QVERIFY(!w.comm->btnReConnect->isEnabled());
    }

    void missingDeviceIsAnInvalidPort()
    {
        AppRig rig;
        // Points COM8 at a path that does not exist. The options count from 0, so Option1[7] is
        // port 8.
        qputenv("VANTORQ_COM8", "/nonexistent/vantorq-com8");
        frmMain& w = rig.app->window;
        w.comm->Option1[7]->click();
        // Set by hand to show that an invalid port leaves the flag alone, unlike the failed
        // connects below, which reset it.
        rig.app->linkState.blnConnected = true;

        w.comm->btnReConnect->click();

        QCOMPARE(rig.boxes.shown().size(), 1);
        QCOMPARE(rig.boxes.shown()[0].kind, MsgKind::Warning);
        QCOMPARE(rig.boxes.shown()[0].text, QStringLiteral("ポート番号が間違っています。設定を確認してください。"));
        QCOMPARE(w.tab(), int(frmMain::TabComm));
        QVERIFY(!w.liveData->picConnect->isHidden());
        // The connecting banner stays up here, while a connect that fails on an existing port
        // hides it.
        QCOMPARE(shown(w.liveData->picConnect), shown(w.picConnecting));
        QVERIFY(rig.app->linkState.blnConnected);
        QVERIFY(w.comm->btnReConnect->isEnabled());
        QVERIFY(rig.trafficList().isEmpty());
        // The environment belongs to the whole process and would reach the tests that follow.
        qunsetenv("VANTORQ_COM8");
    }

    void adapterAnsweringAfterTheTimeOutFails()
    {
        AppRig rig;
        scriptAdapter(rig.adapter);
        // An empty reply leaves atz unanswered, so the request runs into its time-out.
        rig.adapter.setReply("atz", {});
        frmMain& w = rig.app->window;
        rig.app->linkState.blnConnected = true;

        w.comm->btnReConnect->click();

        QCOMPARE(rig.boxes.texts(), QStringList{kFailed});
        QCOMPARE(rig.boxes.shown()[0].kind, MsgKind::Notice);
        QVERIFY(!rig.app->linkState.blnConnected);
        QVERIFY(w.liveData->picConnect->isHidden());
        QCOMPARE(w.tab(), int(frmMain::TabComm));
        QVERIFY(w.comm->btnReConnect->isEnabled());
        // The first unanswered command ends the initialisation; ate0 and AT SP 0 are not sent.
        QCOMPARE(rig.adapter.commands(), QStringList{"atz"});
        // The port stays open after the time-out, which is how the late answer can still come in.
        QVERIFY(rig.app->port.portOpen());

        // The late answer is a record of its own; the next request gets its own reply.
        const QByteArray late = "\r\rELM327 v1.5\r\r>";
        rig.adapter.sendNow(late);
        // The late bytes must be waiting before 0101 goes out. They are then recorded ahead of
        // "←0101" and kept out of its reply.
        QVERIFY(rig.adapter.waitUntilUnread(late.size()));
        QCOMPARE(rig.app->link.SendCommand("0101"), QStringLiteral("NO DATA\r\r>"));
        QCOMPARE(rig.trafficList(),
                 QStringList({"←atz", "ComPort Timeout", "\r\rELM327 v1.5\r\r>", "←0101", "NO DATA\r\r>"}));
    }

    void busyPortIsAFailedConnectAndSendsNothing()
    {
        AppRig rig;
        scriptAdapter(rig.adapter);
        MSComm other;
        // Holds the port until the test ends, so the window's own open fails. That counts as a
        // failed connect, not as a wrong port number, and no request is recorded.
        QCOMPARE(other.setPortOpen(true), 0);
        frmMain& w = rig.app->window;

        w.comm->btnReConnect->click();

        QCOMPARE(rig.boxes.texts(), QStringList{kFailed});
        QVERIFY(!rig.app->linkState.blnConnected);
        QVERIFY(w.liveData->picConnect->isHidden());
        QCOMPARE(w.tab(), int(frmMain::TabComm));
        QVERIFY(w.comm->btnReConnect->isEnabled());
        QVERIFY(rig.adapter.received().isEmpty());
        QVERIFY(rig.trafficList().isEmpty());
    }

    void speedChangeWhileConnected()
    {
        AppRig rig;
        scriptAdapter(rig.adapter);
        frmMain& w = rig.app->window;
        w.comm->btnReConnect->click();
        QVERIFY(rig.app->linkState.blnConnected);
        // Puts the choice on start, so that the speed change has something to set back to stop.
        w.liveData->optStart[0]->setChecked(true);

        w.comm->Option2[1]->click();

        // The file counts from 1, the options from 0: Option2[1] is written as 2.
        QCOMPARE(ReadIni("COMPort", "Speed"), QStringLiteral("2"));
        QVERIFY(!rig.app->port.portOpen());
        QVERIFY(w.comm->btnReConnect->isEnabled());
        QVERIFY(!rig.app->linkState.blnConnected);
        QVERIFY(w.liveData->optStart[1]->isChecked());
        QCOMPARE(rig.app->port.settings(), QStringLiteral("38400,n,8,1"));
        // Closing the port for a new speed is the user's own doing and must not be reported as a
        // failure.
        QVERIFY(!rig.boxes.texts().contains(kFailed));

        // The next connect opens the line at the new speed.
        w.comm->btnReConnect->click();
        QCOMPARE(rig.adapter.baudRate(), 38400);
    }

    // The press is handled while "atz" lets events run: by the button, and by the
    // handler itself as start-up calls it.
    void pressWhileAConnectWaitsDoesNothing_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("button") << true;
        QTest::newRow("handler") << false;
    }

    void pressWhileAConnectWaitsDoesNothing()
    {
        QFETCH(bool, byButton);
        AppRig rig;
        scriptAdapter(rig.adapter);
        // The delay keeps atz waiting, so that events run and the second press falls into the
        // middle of the connect.
        rig.adapter.setReply("atz", {{300, "\r\rELM327 v1.5\r\r>"}});
        frmMain& w = rig.app->window;
        // Starts as true so that the test also fails if the hook never runs.
        bool enabledWhileWaiting = true;
        rig.duringNextPump([&] {
            enabledWhileWaiting = w.comm->btnReConnect->isEnabled();
            if (byButton)
                w.comm->btnReConnect->click();
            else
                rig.app->connection.btnReConnect_Click();
        });

        w.comm->btnReConnect->click();

        QVERIFY(!enabledWhileWaiting);
        // One initialisation, not two: three commands here and six records below.
        QCOMPARE(rig.adapter.commands(), QStringList({"atz", "ate0", "AT SP 0"}));
        QVERIFY(rig.app->linkState.blnConnected);
        QVERIFY(!w.comm->btnReConnect->isEnabled());
        QVERIFY(rig.boxes.shown().isEmpty());
        QCOMPARE(rig.trafficList().size(), 6);
    }

    // What the adapter sent after the last request is recorded before the port closes,
    // in the list it belongs to: a port change keeps it in view, a new connect records it
    // before it empties the list.
    void inputAfterTheLastRequestIsRecordedAtTheClose()
    {
        AppRig rig;
        scriptAdapter(rig.adapter);
        frmMain& w = rig.app->window;
        w.comm->btnReConnect->click();

        arriveUnasked(rig, "STOPPED\r\r>");
        // The port change closes the port, and the close records the waiting bytes as the list's
        // last entry.
        w.comm->Option1[1]->click();
        QCOMPARE(rig.trafficList().last(), QStringLiteral("STOPPED\r\r>"));

        w.comm->Option1[0]->click();
        // A connect that times out leaves the port open, ready to take the late banner sent next.
        rig.adapter.setSilent(true);
        w.comm->btnReConnect->click();
        QCOMPARE(rig.boxes.texts(), QStringList{kFailed});
        arriveUnasked(rig, "\r\rELM327 v1.5\r\r>");
        rig.adapter.setSilent(false);
        w.comm->btnReConnect->click();

        QVERIFY(rig.app->linkState.blnConnected);
        // The late banner is gone from the list, which holds just the new connect's three commands
        // and replies; the file checked below still has it.
        QCOMPARE(rig.trafficList().size(), 6);
        QCOMPARE(rig.trafficList().first(), QStringLiteral("←atz"));
        const QByteArray file = rig.fileBytes("rawdata.txt");
        QVERIFY(file.contains("OK\r\r>\r\nSTOPPED\r\r>\r\n"));
        // 81 A9 is the arrow of "←atz" in Shift-JIS. The literal is split because a hex escape
        // takes in all hex digits that follow, and the a of atz is one.
        QVERIFY(file.contains("ComPort Timeout\r\n\r\rELM327 v1.5\r\r>\r\n\x81\xA9" "atz\r\n"));
    }

    void portChoiceIsWrittenAndUsed()
    {
        AppRig rig;
        frmMain& w = rig.app->window;
        w.comm->Option1[2]->click();
        QCOMPARE(ReadIni("COMPort", "Port"), QStringLiteral("3"));
        QCOMPARE(rig.app->port.commPort(), 3);
        w.comm->Option1[0]->click();
        QCOMPARE(ReadIni("COMPort", "Port"), QStringLiteral("1"));
        QCOMPARE(rig.app->port.commPort(), 1);
    }

    void protocolSwitchIsWrittenAtOnce()
    {
        AppRig rig;
        frmMain& w = rig.app->window;
        // trigger() acts like a choice in the menu and flips the check mark. The switch starts out
        // on, so the first one writes Off.
        w.Melmauto->trigger();
        QVERIFY(!w.Melmauto->isChecked());
        QCOMPARE(ReadIni("Protocol", "Initialize"), QStringLiteral("Off"));
        w.Melmauto->trigger();
        QVERIFY(w.Melmauto->isChecked());
        QCOMPARE(ReadIni("Protocol", "Initialize"), QStringLiteral("On"));
        // Changing the switch sends nothing; it is the next connect that includes or leaves out AT
        // SP 0.
        QVERIFY(rig.adapter.received().isEmpty());
    }
};

// The window needs a full QApplication, which QTEST_MAIN sets up when widgets are in use.
QTEST_MAIN(ConnectTest)
#include "test_connect.moc"
