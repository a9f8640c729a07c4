// Requests and replies through the real serial line to the fake adapter.
#include "adapter_link/core/AdapterLink.h"
#include "platform/core/Cp932.h"
#include "support/AppRig.h"

#include <QFile>
#include <QtTest>

using Chunk = FakeAdapter::Chunk;
using Reply = FakeAdapter::Reply;

class SendCommandTest : public QObject {
    Q_OBJECT

    static QByteArray record(const QString& text) { return Cp932::encode(text) + "\r\n"; }

private slots:
    void replyRecordedInListAndFile()
    {
        AppRig rig;
        rig.openPort();
        rig.adapter.setReply("010C", {{0, "41 0C 1A F8 \r\r>"}});
        const QString reply = rig.app->link.SendCommand("010C");
        QCOMPARE(reply, QStringLiteral("41 0C 1A F8 \r\r>"));
        QCOMPARE(rig.adapter.received(), QByteArray("010C\r"));
        QCOMPARE(rig.trafficList(), QStringList({QStringLiteral("←010C"), reply}));
        const QByteArray expected = QByteArray("\x81\xA9" "010C\r\n") + "41 0C 1A F8 \r\r>\r\n";
        QCOMPARE(rig.fileBytes("rawdata.txt"), expected);
        QCOMPARE(rig.pumps(), 1);
    }

    void replyShapes_data()
    {
        QTest::addColumn<Reply>("chunks");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in pieces") << Reply{{0, "41 0D"}, {30, " 3C \r"}, {30, "\r>"}}
                                   << QStringLiteral("41 0D 3C \r\r>");
        QTest::newRow("text after the prompt in the same read")
            << Reply{{0, "41 0D 3C \r\r>STOPPED\r"}} << QStringLiteral("41 0D 3C \r\r>STOPPED\r");
        QTest::newRow("prompt inside a status text") << Reply{{0, "SEARCH>ING"}, {200, "...\r>"}}
                                                     << QStringLiteral("SEARCH>ING");
    }

    void replyShapes()
    {
        QFETCH(Reply, chunks);
        QFETCH(QString, expected);
        AppRig rig;
        rig.openPort();
        rig.adapter.setReply("010D", chunks);
        QCOMPARE(rig.app->link.SendCommand("010D"), expected);
    }

    void silentAdapterTimesOutAfterMoreThanFiveSeconds()
    {
        AppRig rig;
        rig.openPort();
        rig.adapter.setSilent(true);
        const QString reply = rig.app->link.SendCommand("0105");
        const double waited = rig.clock.elapsedSeconds();
        QCOMPARE(reply, QStringLiteral("ComPort Timeout"));
        QVERIFY2(waited > 5.0 && waited <= 6.5, qPrintable(QString::number(waited)));
        QCOMPARE(rig.fileBytes("rawdata.txt"), record("←0105") + record("ComPort Timeout"));
    }

    void lateReplyOpensTheNextReply()
    {
        AppRig rig;
        rig.openPort();
        rig.adapter.setReply("atz", {{rig.clock.realMsecs(7), "\r\rELM327 v1.5\r\r>"}});
        rig.adapter.setReply("ate0", {{rig.clock.realMsecs(0.5), "OK\r\r>"}});
        QCOMPARE(rig.app->link.SendCommand("atz"), QStringLiteral("ComPort Timeout"));
        QTest::qWait(rig.clock.realMsecs(2.5));
        const QString next = rig.app->link.SendCommand("ate0");
        QVERIFY2(next.startsWith(QStringLiteral("\r\rELM327 v1.5\r\r>")), qPrintable(next));
    }

    void leftoverInputIsNotThrownAway()
    {
        AppRig rig;
        rig.openPort();
        rig.adapter.sendNow("STALE\r");
        QTest::qWait(50);
        rig.adapter.setReply("0100", {{0, "41 00 BE 1F B8 10 \r\r>"}});
        QCOMPARE(rig.app->link.SendCommand("0100"), QStringLiteral("STALE\r41 00 BE 1F B8 10 \r\r>"));
    }

    void closedPortGivesEmptyTextAtOnce()
    {
        AppRig rig;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(rig.app->link.SendCommand("0101"), QString());
        QVERIFY(timer.elapsed() < 500);
        QVERIFY(rig.adapter.received().isEmpty());
        QCOMPARE(rig.trafficList(), QStringList({QStringLiteral("←0101"), QString()}));
        QCOMPARE(rig.fileBytes("rawdata.txt"), record("←0101") + "\r\n");
    }

    void lineHangingUpMidWaitGivesEmptyText()
    {
        AppRig rig;
        rig.openPort();
        rig.adapter.setSilent(true);
        // The hang-up has to be seen by the blocked wait itself, without events.
        std::thread unplug([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            rig.adapter.hangUp();
        });
        const QString reply = rig.app->link.SendCommand("0101");
        unplug.join();
        QCOMPARE(reply, QString());
        QVERIFY(rig.clock.elapsedSeconds() < 5);
    }

    void readOnlyTrafficFileLosesOnlyTheFile()
    {
        AppRig rig;
        rig.openPort();
        rig.writeFile("rawdata.txt", "kept\r\n");
        QFile::setPermissions(rig.file("rawdata.txt"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        rig.adapter.setReply("010D", {{0, "41 0D 3C \r\r>"}});
        QCOMPARE(rig.app->link.SendCommand("010D"), QStringLiteral("41 0D 3C \r\r>"));
        QCOMPARE(rig.trafficList().size(), 2);
        QCOMPARE(rig.fileBytes("rawdata.txt"), QByteArray("kept\r\n"));
    }

    void requestsOfAHandlerRunningDuringTheReplyAreNested()
    {
        AppRig rig;
        rig.openPort();
        rig.adapter.setReply("0101", {{0, "41 01 00 07 65 04 \r\r>"}});
        rig.adapter.setReply("010C", {{0, "41 0C 1A F8 \r\r>"}});
        QString inner;
        rig.duringNextPump([&] { inner = rig.app->link.SendCommand("010C"); });
        const QString outer = rig.app->link.SendCommand("0101");
        QCOMPARE(outer, QStringLiteral("41 01 00 07 65 04 \r\r>"));
        QCOMPARE(inner, QStringLiteral("41 0C 1A F8 \r\r>"));
        QCOMPARE(rig.trafficList(), QStringList({"←0101", "←010C", inner, outer}));
        QCOMPARE(rig.adapter.commands(), QStringList({"0101", "010C"}));
    }
};

QTEST_MAIN(SendCommandTest)
#include "test_send_command.moc"
