// Requests and replies through the real serial line to the fake adapter.
#include "adapter_link/core/AdapterLink.h"
#include "adapter_link/core/TrafficFile.h"
#include "adapter_link/core/TrafficListModel.h"
#include "adapter_link/core/TrafficLog.h"
#include "adapter_link/ui/CommSettingsPage.h"
#include "adapter_link/ui/TrafficListView.h"
#include "platform/core/Cp932.h"
#include "support/AppRig.h"
#include "support/DrivenClock.h"
#include "support/Patience.h"
#include "support/SecondPerWaitClock.h"

#include <QFile>
#include <QtTest>

#include <thread>

using Chunk = FakeAdapter::Chunk;
using Reply = FakeAdapter::Reply;

namespace {
constexpr qint64 kMiB = 1024 * 1024;

// AddressSanitizer holds freed memory back in quarantine (256 MB by default), so every
// read of a flood stays resident and the figure says nothing about the link.
#if defined(__SANITIZE_ADDRESS__)
#define VANTORQ_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTORQ_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef VANTORQ_ADDRESS_SANITIZER
constexpr bool kHeapKeepsFreedMemory = true;
#else
constexpr bool kHeapKeepsFreedMemory = false;
#endif

// The adapter's flood moves the clock on a second for every so many bytes it has sent,
// so the time-out falls while the flood still runs, once a fixed amount has come.
constexpr qint64 kFloodPerSecond = 4 * kMiB;

QByteArray statusField(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(qstrlen(name)).trimmed();
    }
    return {};
}

// Resident sizes in bytes, read from "VmRSS:   1234 kB".
qint64 residentField(const char* name)
{
    return statusField(name).split(' ').value(0).toLongLong() * 1024;
}

// The kernel keeps the highest resident size itself, so a reply that grew and was freed
// again before the request returned still shows, however seldom anyone looks.
bool resetPeakResident()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}
}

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

    // A kanji sent with its other code goes to the traffic file as it came; the list on
    // screen shows the character alone.
    void twinCodeInAReplyIsShownAsItsCharacter()
    {
        AppRig rig;
        rig.openPort();
        rig.adapter.setReply("ATI", {{0, "\xED\x40 ELM\r\r>"}});
        rig.app->link.SendCommand("ATI");
        const TrafficListView& list = *rig.app->window.comm->List1;
        QCOMPARE(list.rowText(1), QString::fromUtf8("纊 ELM  >"));
        QCOMPARE(rig.fileBytes("rawdata.txt"), QByteArray("\x81\xA9" "ATI\r\n" "\xED\x40 ELM\r\r>\r\n"));
    }

    void replyShapes_data()
    {
        QTest::addColumn<Reply>("chunks");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in pieces") << Reply{{0, "41 0D"}, {30, " 3C \r"}, {30, "\r>"}}
                                   << QStringLiteral("41 0D 3C \r\r>");
        QTest::newRow("text after the prompt in the same read")
            << Reply{{0, "41 0D 3C \r\r>STOPPED\r"}} << QStringLiteral("41 0D 3C \r\r>STOPPED\r");
        // The rest of the status would come in a later read.
        QTest::newRow("prompt inside a status text") << Reply{{0, "SEARCH>ING"}} << QStringLiteral("SEARCH>ING");
        // Cut to the bound, it is no longer the adapter's reply.
        QTest::newRow("beyond the bound of one reply")
            << Reply{{0, QByteArray(AdapterLink::kMaxReplyBytes, 'A') + "\r>"}} << QStringLiteral("ComPort Timeout");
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

    // Too long to be a reply, it still reaches the list and the file whole, in records
    // of at most the bound, before the request's own "ComPort Timeout".
    void overlongReplyIsRecordedWhole()
    {
        AppRig rig;
        rig.openPort();
        QByteArray sent;
        for (int i = 0; sent.size() < 2 * AdapterLink::kMaxReplyBytes + 100; ++i)
            sent += QByteArray::number(i) + ' ';
        sent += "\r>";
        rig.adapter.setReply("0100", {{0, sent}});

        QCOMPARE(rig.app->link.SendCommand("0100"), QStringLiteral("ComPort Timeout"));

        QStringList records = rig.trafficList();
        QCOMPARE(records.takeFirst(), QStringLiteral("←0100"));
        QCOMPARE(records.takeLast(), QStringLiteral("ComPort Timeout"));
        QVERIFY(records.size() >= 3);
        for (const QString& piece : records)
            QVERIFY(piece.size() <= AdapterLink::kMaxReplyBytes);
        QCOMPARE(records.join(QString()).toLatin1(), sent);
        QVERIFY(rig.fileBytes("rawdata.txt").endsWith("\r>\r\nComPort Timeout\r\n"));
    }

    // Counted on a clock where every wait lasts one second: the sixth is the last.
    void silentAdapterTimesOutAfterMoreThanFiveSeconds()
    {
        AppRig rig;
        rig.openPort();
        rig.adapter.setSilent(true);
        SecondPerWaitClock clock;
        AdapterLink link(rig.app->port, rig.app->traffic, clock, [] {});
        QCOMPARE(link.SendCommand("0105"), QStringLiteral("ComPort Timeout"));
        QCOMPARE(clock.secondsWaited(), 6);
        QCOMPARE(rig.fileBytes("rawdata.txt"), record("←0105") + record("ComPort Timeout"));
    }

    // The polling pattern: the late answer comes while the next request is being done,
    // and the one after finds it waiting in the input.
    void lateReplyIsARecordOfItsOwn()
    {
        AppRig rig;
        rig.openPort();
        const QByteArray late = "\r\rELM327 v1.5\r\r>";
        rig.adapter.setReply("atz", {});
        rig.adapter.setReply("0100", {{0, "41 00 BE 1F B8 10 \r\r>"}});
        rig.adapter.setReply("0101", {{0, "41 01 00 07 65 04 \r\r>"}});
        QCOMPARE(rig.app->link.SendCommand("atz"), QStringLiteral("ComPort Timeout"));
        QCOMPARE(rig.app->link.SendCommand("0100"), QStringLiteral("41 00 BE 1F B8 10 \r\r>"));
        rig.adapter.sendNow(late);
        QVERIFY(rig.adapter.waitUntilUnread(late.size()));
        QCOMPARE(rig.app->link.SendCommand("0101"), QStringLiteral("41 01 00 07 65 04 \r\r>"));

        const QStringList records{"←atz", "ComPort Timeout", "←0100", "41 00 BE 1F B8 10 \r\r>",
                                  QString::fromLatin1(late), "←0101", "41 01 00 07 65 04 \r\r>"};
        QCOMPARE(rig.trafficList(), records);
        QByteArray file;
        for (const QString& text : records)
            file += record(text);
        QCOMPARE(rig.fileBytes("rawdata.txt"), file);
    }

    // The answer began before the request gave up and ended after it: its two parts are
    // one record, after the time-out, so the file still holds every byte in order.
    void answerCutByTheTimeOutIsKeptWhole()
    {
        AppRig rig;
        rig.openPort();
        const QByteArray rest = "1A F8 \r\r>";
        rig.adapter.setReply("010C", {{0, "41 0C "}});
        rig.adapter.setReply("010D", {{0, "41 0D 3C \r\r>"}});
        QCOMPARE(rig.app->link.SendCommand("010C"), QStringLiteral("ComPort Timeout"));
        rig.adapter.sendNow(rest);
        QVERIFY(rig.adapter.waitUntilUnread(rest.size()));
        QCOMPARE(rig.app->link.SendCommand("010D"), QStringLiteral("41 0D 3C \r\r>"));
        QCOMPARE(rig.trafficList(),
                 QStringList({"←010C", "ComPort Timeout", "41 0C 1A F8 \r\r>", "←010D", "41 0D 3C \r\r>"}));
    }

    void inputBeforeTheRequestIsRecordedFirst()
    {
        AppRig rig;
        rig.openPort();
        rig.adapter.sendNow("STALE\r");
        QVERIFY(rig.adapter.waitUntilUnread(6));
        rig.adapter.setReply("0100", {{0, "41 00 BE 1F B8 10 \r\r>"}});
        QCOMPARE(rig.app->link.SendCommand("0100"), QStringLiteral("41 00 BE 1F B8 10 \r\r>"));
        QCOMPARE(rig.trafficList(), QStringList({"STALE\r", "←0100", "41 00 BE 1F B8 10 \r\r>"}));
        QCOMPARE(rig.adapter.received(), QByteArray("0100\r"));
    }

    // The read that brings the prompt is also the one after which the clock has run
    // past the time-out: the reply is complete and counts.
    void promptInTheReadWhereTheTimeOutFallsEndsTheReply()
    {
        AppRig rig;
        rig.openPort();
        rig.adapter.setReply("010C", {{30, "41 0C 1A F8 \r\r>"}});
        // Stands still at its first second until asked again, then is far past any time-out.
        int asked = 0;
        DrivenClock clock([&asked] { return asked++ == 0 ? 100 : 200; }, kPatienceMs);
        AdapterLink link(rig.app->port, rig.app->traffic, clock, [] {});
        QCOMPARE(link.SendCommand("010C"), QStringLiteral("41 0C 1A F8 \r\r>"));
    }

    // Every byte of the flood is recorded, in records of at most one reply's bound; the
    // list keeps what its budget allows, so memory stays flat however long the flood.
    void floodWithoutPromptKeepsMemoryFlatAndTimesOut()
    {
        AppRig rig;
        rig.openPort();
        rig.adapter.setResponder([&](const QString&) {
            rig.adapter.startFlood(QByteArray(4096, 'A'));
            return Reply{};
        });
        DrivenClock clock([&] { return rig.adapter.floodedBytes() / kFloodPerSecond; }, kPatienceMs);
        TrafficListModel list(TrafficListModel::kDefaultCapacity, kMiB);
        TrafficLog traffic(list, TrafficFile(rig.file("flood.txt")));
        AdapterLink link(rig.app->port, traffic, clock, [] {});
        QVERIFY(resetPeakResident());
        const qint64 before = residentField("VmRSS:");
        const QString reply = link.SendCommand("0100");
        const qint64 grown = residentField("VmHWM:") - before;
        rig.adapter.stopFlood();

        QCOMPARE(reply, QStringLiteral("ComPort Timeout"));
        // More than five seconds on the flood's clock: at least six times its bytes came.
        QVERIFY2(clock.lastSecond() > AdapterLink::kTimeoutSeconds, qPrintable(QString::number(clock.lastSecond())));
        if (!kHeapKeepsFreedMemory)
            QVERIFY2(grown < 8 * kMiB, qPrintable(QStringLiteral("grew %1 bytes").arg(grown)));
        QCOMPARE(list.record(list.rowCount() - 1), QStringLiteral("ComPort Timeout"));
        QVERIFY(list.heldBytes() <= kMiB);
        const QByteArray file = rig.fileBytes("flood.txt");
        QVERIFY(file.startsWith(record("←0100") + "AAAA"));
        QVERIFY(file.endsWith("AAA\r\nComPort Timeout\r\n"));
        QVERIFY(file.size() > AdapterLink::kTimeoutSeconds * kFloodPerSecond);
    }

    // Counted on a clock where every wait lasts one second: not one wait began.
    void closedPortGivesEmptyTextAtOnce()
    {
        AppRig rig;
        SecondPerWaitClock clock;
        AdapterLink link(rig.app->port, rig.app->traffic, clock, [] {});
        QCOMPARE(link.SendCommand("0101"), QString());
        QCOMPARE(clock.secondsWaited(), 0);
        QVERIFY(rig.adapter.received().isEmpty());
        QCOMPARE(rig.trafficList(), QStringList({QStringLiteral("←0101"), QString()}));
        QCOMPARE(rig.fileBytes("rawdata.txt"), record("←0101") + "\r\n");
    }

    // The hang-up has to be seen by the blocked wait itself, without events: the wait
    // would block far longer than the test runs, and no time-out falls before it.
    void lineHangingUpMidWaitGivesEmptyText()
    {
        AppRig rig;
        rig.openPort();
        rig.adapter.setSilent(true);
        QElapsedTimer waited;
        waited.start();
        DrivenClock clock([&waited] { return waited.elapsed() > kPatienceMs ? 100 : 0; }, kPatienceMs);
        AdapterLink link(rig.app->port, rig.app->traffic, clock, [] {});
        std::thread unplug([&] {
            rig.adapter.waitForCommand("0101");
            rig.adapter.hangUp();
        });
        const QString reply = link.SendCommand("0101");
        unplug.join();
        QCOMPARE(reply, QString());
        QVERIFY2(waited.elapsed() < kPatienceMs, qPrintable(QString::number(waited.elapsed())));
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
