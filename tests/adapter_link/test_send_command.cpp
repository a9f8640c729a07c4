// Requests and replies through the real serial line to the fake adapter.
#include "adapter_link/core/AdapterLink.h"
#include "adapter_link/ui/CommSettingsPage.h"
#include "adapter_link/ui/TrafficListView.h"
#include "platform/core/Cp932.h"
#include "support/AppRig.h"

#include "platform/core/Clock.h"

#include <QFile>
#include <QtTest>

#include <atomic>
#include <thread>
#include <unistd.h>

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

// Stands still at its first second until asked once, then is far past any time-out.
class JumpingClock : public Clock {
public:
    qint64 currentSecond() override { return m_asked++ == 0 ? 100 : 200; }
    int msecsToNextSecond() override { return 2000; }

private:
    int m_asked = 0;
};

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// The highest resident size seen while it runs: a reply that grew and was freed again
// before the request returned would not show in a reading taken afterwards.
class PeakResidentBytes {
public:
    PeakResidentBytes()
        : m_sampler([this] {
              while (!m_done) {
                  m_peak = std::max(m_peak.load(), residentBytes());
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          })
    {
    }
    ~PeakResidentBytes() { stop(); }
    qint64 stop()
    {
        m_done = true;
        if (m_sampler.joinable())
            m_sampler.join();
        return m_peak;
    }

private:
    std::atomic<bool> m_done{false};
    std::atomic<qint64> m_peak{0};
    std::thread m_sampler;
};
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
        QTest::newRow("prompt inside a status text") << Reply{{0, "SEARCH>ING"}, {200, "...\r>"}}
                                                     << QStringLiteral("SEARCH>ING");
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

    // The polling pattern: the next request goes out while the late answer is still on
    // its way, and the one after finds it waiting in the input.
    void lateReplyIsARecordOfItsOwn()
    {
        AppRig rig;
        rig.openPort();
        const QByteArray late = "\r\rELM327 v1.5\r\r>";
        rig.adapter.setReply("atz", {{rig.clock.realMsecs(7), late}});
        rig.adapter.setReply("0100", {{0, "41 00 BE 1F B8 10 \r\r>"}});
        rig.adapter.setReply("0101", {{0, "41 01 00 07 65 04 \r\r>"}});
        QCOMPARE(rig.app->link.SendCommand("atz"), QStringLiteral("ComPort Timeout"));
        QCOMPARE(rig.app->link.SendCommand("0100"), QStringLiteral("41 00 BE 1F B8 10 \r\r>"));
        QTest::qWait(rig.clock.realMsecs(2.5));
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
        rig.adapter.setReply("010C", {{rig.clock.realMsecs(4), "41 0C "}, {rig.clock.realMsecs(3), "1A F8 \r\r>"}});
        rig.adapter.setReply("010D", {{0, "41 0D 3C \r\r>"}});
        QCOMPARE(rig.app->link.SendCommand("010C"), QStringLiteral("ComPort Timeout"));
        QTest::qWait(rig.clock.realMsecs(2.5));
        QCOMPARE(rig.app->link.SendCommand("010D"), QStringLiteral("41 0D 3C \r\r>"));
        QCOMPARE(rig.trafficList(),
                 QStringList({"←010C", "ComPort Timeout", "41 0C 1A F8 \r\r>", "←010D", "41 0D 3C \r\r>"}));
    }

    void inputBeforeTheRequestIsRecordedFirst()
    {
        AppRig rig;
        rig.openPort();
        rig.adapter.sendNow("STALE\r");
        QTest::qWait(50);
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
        JumpingClock clock;
        AdapterLink link(rig.app->port, rig.app->traffic, clock, [] {});
        QCOMPARE(link.SendCommand("010C"), QStringLiteral("41 0C 1A F8 \r\r>"));
    }

    void floodWithoutPromptKeepsMemoryFlatAndTimesOut()
    {
        AppRig rig(200);
        rig.openPort();
        rig.adapter.setResponder([&](const QString&) {
            rig.adapter.startFlood(QByteArray(4096, 'A'));
            return Reply{};
        });
        const qint64 before = residentBytes();
        PeakResidentBytes peak;
        const QString reply = rig.app->link.SendCommand("0100");
        const qint64 highest = peak.stop();
        rig.adapter.stopFlood();

        QCOMPARE(reply, QStringLiteral("ComPort Timeout"));
        QVERIFY2(rig.clock.elapsedSeconds() > 5.0, qPrintable(QString::number(rig.clock.elapsedSeconds())));
        const qint64 flooded = rig.adapter.floodedBytes();
        const qint64 grown = highest - before;
        QVERIFY2(flooded > 32 * kMiB, qPrintable(QString::number(flooded)));
        if (!kHeapKeepsFreedMemory)
            QVERIFY2(grown < 8 * kMiB, qPrintable(QStringLiteral("grew %1 bytes while %2 came").arg(grown).arg(flooded)));
        QCOMPARE(rig.trafficList(), QStringList({"←0100", "ComPort Timeout"}));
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
