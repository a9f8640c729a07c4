/*
 * Exercises MSComm against FakeAdapter, which plays the device at the far end of a COM port and
 * answers commands with scripted or default replies. A typical case points COM1 at the fake, opens
 * the port through openOnFake, sends a command and gathers the answer until the prompt. Input can
 * wait in two places, the driver and QSerialPort's own buffer, and the helpers put bytes in one or
 * the other to check that reads keep them in order. Other cases cover settings, port numbers,
 * refused openings, and a line that hangs up, where calls must return quickly and use little
 * processor time.
 */
#include "platform/core/MSComm.h"
#include "support/FakeAdapter.h"
#include "support/Patience.h"
#include "support/ScopedEnv.h"

#include <QElapsedTimer>
#include <QtTest>

#include <sys/resource.h>

namespace {

// User and system time of the calling thread alone, so work done by other threads of the process
// does not count against the limits in the tests.
double threadCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    // Seconds and microseconds are both brought to milliseconds: 1 s and 250000 us give 1000 + 250
    // = 1250.
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// Collects input until it ends with the prompt, as a request would.
QByteArray readUntilPrompt(MSComm& port)
{
    QByteArray collected;
    QElapsedTimer clock;
    clock.start();
    while (!collected.endsWith('>') && clock.elapsed() < kPatienceMs) {
        // Only the time that is left is passed on, so a reply in many pieces does not get the full
        // patience again for each piece. When time runs out the loop ends without a prompt and the
        // caller's comparison shows the part that came.
        port.waitForInput(int(kPatienceMs - clock.elapsed()));
        collected += port.input();
    }
    return collected;
}

// The bytes reach the driver, and the event loop moves them into QSerialPort's buffer.
void fetchThroughTheEventLoop(FakeAdapter& fake, const QByteArray& bytes)
{
    fake.sendNow(bytes);
    // The arrival has to be seen first. Without this step the unread count could still be zero
    // because nothing had come yet, and the next check would pass before the event loop had
    // fetched anything.
    QVERIFY(fake.waitUntilUnread(bytes.size()));
    QTRY_COMPARE_WITH_TIMEOUT(fake.unreadByProgram(), qsizetype(0), kPatienceMs);
}

// The bytes reach the driver and stay there: no event loop runs.
void sendToTheDriver(FakeAdapter& fake, const QByteArray& bytes)
{
    fake.sendNow(bytes);
    QVERIFY(fake.waitUntilUnread(bytes.size()));
}

void openOnFake(FakeAdapter& fake, MSComm& port)
{
    // Must come before the opening. COM1 is the number a new MSComm starts with, so the tests need
    // no setCommPort.
    fake.pointComPort(1);
    QCOMPARE(port.setPortOpen(true), int(MSComm::NoError));
    QVERIFY(port.portOpen());
}

} // namespace

class TestMSComm : public QObject
{
    Q_OBJECT

private slots:
    void talksToTheAdapterThroughItsComPort();
    void waitForInputWakesOnBytesAndSleepsThroughSilence();
    void inputNeedsNoEventLoop();
    void inputKeepsArrivalOrderAcrossTheEventLoop();
    void boundedInputLeavesTheRestInOrder();
    void missingDeviceIsInvalidPortNumber();
    void devicePathFollowsEnvironment_data();
    void devicePathFollowsEnvironment();
    void settingsText_data();
    void settingsText();
    void lineSpeedFollowsSettings_data();
    void lineSpeedFollowsSettings();
    void portCanBeOpenedOnlyOnce();
    void commPortIsFixedWhileOpen();
    void hangUpIsReportedAtOnce_data();
    void hangUpIsReportedAtOnce();
    void hangUpWhileIdleCostsNoCpu();
};

void TestMSComm::talksToTheAdapterThroughItsComPort()
{
    FakeAdapter fake;
    // Three pieces with pauses between them make the reader join several arrivals: "41 0C", " 1A
    // F8\r" and "\r>" become the single reply expected below.
    fake.setReply("010C", {{0, "41 0C"}, {60, " 1A F8\r"}, {60, "\r>"}});
    MSComm port;
    openOnFake(fake, port);

    QVERIFY(port.output("atz\r"));
    QVERIFY(fake.waitForCommand("atz"));
    QCOMPARE(fake.received(), QByteArray("atz\r"));
    QCOMPARE(fake.commands(), QStringList{"atz"});
    // No reply was set for "atz", so the fake gives its default answer, NO DATA and a prompt.
    QCOMPARE(readUntilPrompt(port), QByteArray("NO DATA\r\r>"));

    QVERIFY(port.output("010C\r"));
    QCOMPARE(readUntilPrompt(port), QByteArray("41 0C 1A F8\r\r>"));
    QCOMPARE(fake.commands(), (QStringList{"atz", "010C"}));
}

void TestMSComm::waitForInputWakesOnBytesAndSleepsThroughSilence()
{
    FakeAdapter fake;
    fake.setReply("late", {{150, ">"}});
    // An empty list means silence, unlike a command with no entry, which is answered with NO DATA.
    fake.setReply("never", {});
    MSComm port;
    openOnFake(fake, port);
    QElapsedTimer clock;

    // Woken by the byte: the wait it was given would outlast the test.
    QVERIFY(port.output("late\r"));
    clock.start();
    QVERIFY(port.waitForInput(2 * kPatienceMs));
    // The reply is due after 150 ms, but the clock starts only once the command is out, so the
    // lower bound leaves 50 ms for what has already passed.
    QVERIFY2(clock.elapsed() >= 100 && clock.elapsed() < kPatienceMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(port.input(), QByteArray(">"));

    // A busy machine may make the wait run on past its time, never end it sooner.
    QVERIFY(port.output("never\r"));
    const double cpuBefore = threadCpuMs();
    clock.restart();
    QVERIFY(!port.waitForInput(300));
    const qint64 waited = clock.elapsed();
    QVERIFY2(waited >= 290, qPrintable(QString::number(waited)));
    // A wait that polled without sleeping would use close to the full 300 ms of processor time,
    // far above the 50 allowed.
    QVERIFY2(threadCpuMs() - cpuBefore < 50, "a silent wait must sleep, not spin");
    // Running out of time is not a fault of the line: waitForInput returns false, yet the port
    // stays usable.
    QVERIFY(!port.failed());
}

void TestMSComm::inputNeedsNoEventLoop()
{
    FakeAdapter fake;
    MSComm port;
    openOnFake(fake, port);

    QCOMPARE(port.input(), QByteArray());
    fake.sendNow("ELM327 v1.5\r\r>");
    // 14 is the length of the whole text: 11 characters of "ELM327 v1.5", two carriage returns and
    // the prompt.
    QVERIFY(fake.waitUntilUnread(14)); // the bytes sit in the driver; no event loop fetches them
    QCOMPARE(port.input(), QByteArray("ELM327 v1.5\r\r>"));
    QCOMPARE(port.input(), QByteArray());
}

void TestMSComm::inputKeepsArrivalOrderAcrossTheEventLoop()
{
    FakeAdapter fake;
    MSComm port;
    openOnFake(fake, port);

    fetchThroughTheEventLoop(fake, "first ");
    sendToTheDriver(fake, "second");
    // What the event loop fetched is older than what the driver holds, so it has to come out
    // first; reading the driver first would give "secondfirst ".
    QCOMPARE(port.input(), QByteArray("first second"));
    QVERIFY(!port.failed());
}

// The bound cuts through what the event loop fetched and through what the driver holds.
void TestMSComm::boundedInputLeavesTheRestInOrder()
{
    FakeAdapter fake;
    MSComm port;
    openOnFake(fake, port);

    fetchThroughTheEventLoop(fake, "first ");
    sendToTheDriver(fake, "second");
    QCOMPARE(port.input(3), QByteArray("fir"));
    // The first read left "st " in the fetched part. Six bytes take those three and then "sec"
    // from the driver, so "ond" remains for the unbounded read.
    QCOMPARE(port.input(6), QByteArray("st sec"));
    QCOMPARE(port.input(), QByteArray("ond"));
}

void TestMSComm::missingDeviceIsInvalidPortNumber()
{
    const ScopedEnv missing("VANTORQ_COM3", "/nonexistent/x");
    MSComm port;
    // Choosing the number succeeds although its device does not exist; the absence shows only when
    // the port is opened.
    QCOMPARE(port.setCommPort(3), int(MSComm::NoError));

    QCOMPARE(port.setPortOpen(true), int(MSComm::ErrInvalidPortNumber));
    QVERIFY(!port.portOpen());
    QVERIFY(port.failed());
    QVERIFY(!port.output("atz\r"));
    QCOMPARE(port.input(), QByteArray());
    QVERIFY(!port.waitForInput(1000));
    // Closing a port that never opened counts as success, so a caller can close without asking
    // first.
    QCOMPARE(port.setPortOpen(false), int(MSComm::NoError));
}

void TestMSComm::devicePathFollowsEnvironment_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<QString>("expected");

    QTest::newRow("COM1 unset") << 1 << QByteArray() << "/dev/ttyUSB0";
    QTest::newRow("COM8 unset") << 8 << QByteArray() << "/dev/ttyUSB7";
    // An empty variable counts like an unset one, and both fall back to a USB device numbered one
    // below the port: COM2 gives ttyUSB1.
    QTest::newRow("COM2 empty") << 2 << QByteArray("") << "/dev/ttyUSB1";
    QTest::newRow("COM4 set") << 4 << QByteArray("/dev/ttyACM0") << "/dev/ttyACM0";
}

void TestMSComm::devicePathFollowsEnvironment()
{
    QFETCH(int, n);
    QFETCH(QByteArray, environment);
    QFETCH(QString, expected);
    // Kept in a variable declared before env, so the pointer from constData stays valid for as
    // long as env lives.
    const QByteArray name = "VANTORQ_COM" + QByteArray::number(n);
    const ScopedEnv env(name.constData(), environment);

    QCOMPARE(MSComm::devicePathFor(n), expected);
}

void TestMSComm::settingsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("expected");

    const int bad = MSComm::ErrInvalidPropertyValue;
    const QString old = "38400,n,8,1";
    QTest::newRow("9600") << "9600,n,8,1" << 0 << "9600,n,8,1";
    QTest::newRow("115200") << "115200,n,8,1" << 0 << "115200,n,8,1";
    QTest::newRow("230400") << "230400,n,8,1" << 0 << "230400,n,8,1";
    QTest::newRow("upper case parity") << "9600,N,8,1" << 0 << "9600,n,8,1";
    QTest::newRow("even 7 data 2 stop") << "19200,e,7,2" << 0 << "19200,e,7,2";
    QTest::newRow("empty") << "" << bad << old;
    QTest::newRow("speed only") << "9600" << bad << old;
    QTest::newRow("odd speed") << "9601,n,8,1" << bad << old;
    QTest::newRow("speed not a number") << "fast,n,8,1" << bad << old;
    QTest::newRow("unknown parity") << "9600,x,8,1" << bad << old;
    QTest::newRow("parity word") << "9600,none,8,1" << bad << old;
    QTest::newRow("nine data bits") << "9600,n,9,1" << bad << old;
    QTest::newRow("one and a half stop") << "9600,n,8,1.5" << bad << old;
    QTest::newRow("five fields") << "9600,n,8,1,1" << bad << old;
}

void TestMSComm::settingsText()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QFETCH(QString, expected);
    MSComm port;
    QCOMPARE(port.settings(), QString("9600,n,8,1"));
    // 38400 is neither the default nor the speed of an accepted row, so a refused text that
    // changed the settings or reset them would be noticed.
    QCOMPARE(port.setSettings("38400,n,8,1"), 0);

    QCOMPARE(port.setSettings(text), result);
    QCOMPARE(port.settings(), expected);
}

void TestMSComm::lineSpeedFollowsSettings_data()
{
    QTest::addColumn<int>("speed");
    for (int speed : {9600, 38400, 115200, 230400})
        QTest::addRow("%d", speed) << speed;
}

void TestMSComm::lineSpeedFollowsSettings()
{
    QFETCH(int, speed);
    const QString text = QString("%1,n,8,1").arg(speed);
    FakeAdapter fake;
    MSComm port;

    // Set while the port is closed, so the opening has to apply it; the later calls change the
    // speed of a port that is already open.
    QCOMPARE(port.setSettings(text), 0);
    openOnFake(fake, port);
    QCOMPARE(fake.baudRate(), speed);

    // The other speed differs from the row's own, 230400 for 9600 and 9600 for the rest, so a
    // change that never reached the device would show.
    QCOMPARE(port.setSettings(speed == 9600 ? "230400,n,8,1" : "9600,n,8,1"), 0);
    QCOMPARE(fake.baudRate(), speed == 9600 ? 230400 : 9600);
    QCOMPARE(port.setSettings(text), 0);
    QCOMPARE(fake.baudRate(), speed);

    QVERIFY(port.output("0100\r"));
    QCOMPARE(readUntilPrompt(port), QByteArray("NO DATA\r\r>"));
}

void TestMSComm::portCanBeOpenedOnlyOnce()
{
    FakeAdapter fake;
    MSComm first;
    MSComm second;
    openOnFake(fake, first);

    QCOMPARE(first.setPortOpen(true), int(MSComm::ErrPortAlreadyOpen));
    // The two refusals differ: the same object already has its port open, while another object
    // finds the device held by someone else.
    QCOMPARE(second.setPortOpen(true), int(MSComm::ErrDeviceUnavailable));
    QVERIFY(!second.portOpen());
    QVERIFY(first.output("atz\r"));
    QCOMPARE(readUntilPrompt(first), QByteArray("NO DATA\r\r>"));

    // Closing lets go of the device, and the adapter's line survives the close.
    QCOMPARE(first.setPortOpen(false), 0);
    QCOMPARE(first.setPortOpen(false), 0);
    QCOMPARE(second.setPortOpen(true), 0);
    QVERIFY(second.output("ate0\r"));
    QCOMPARE(readUntilPrompt(second), QByteArray("NO DATA\r\r>"));
    QCOMPARE(fake.commands(), (QStringList{"atz", "ate0"}));
}

void TestMSComm::commPortIsFixedWhileOpen()
{
    FakeAdapter fake;
    MSComm port;
    QCOMPARE(port.commPort(), 1);
    QCOMPARE(port.setCommPort(0), int(MSComm::ErrInvalidPropertyValue));
    QCOMPARE(port.setCommPort(9), int(MSComm::ErrInvalidPropertyValue));
    QCOMPARE(port.commPort(), 1);

    openOnFake(fake, port);
    // 2 is a valid number, so this refusal comes from the open port and not from the range check,
    // which refused 0 and 9 above.
    QCOMPARE(port.setCommPort(2), int(MSComm::ErrPortAlreadyOpen));
    QCOMPARE(port.commPort(), 1);
    port.setPortOpen(false);
    QCOMPARE(port.setCommPort(8), 0);
    QCOMPARE(port.commPort(), 8);
}

void TestMSComm::hangUpIsReportedAtOnce_data()
{
    QTest::addColumn<QString>("firstCall");
    QTest::newRow("waitForInput") << "waitForInput";
    QTest::newRow("output") << "output";
    QTest::newRow("input") << "input";
}

void TestMSComm::hangUpIsReportedAtOnce()
{
    QFETCH(QString, firstCall);
    FakeAdapter fake;
    MSComm port;
    openOnFake(fake, port);
    QVERIFY(!port.failed());

    fake.hangUp();
    QElapsedTimer clock;
    clock.start();
    // Waits that would outlast the test: the dead line must end them at once.
    if (firstCall == "waitForInput")
        QVERIFY(!port.waitForInput(2 * kPatienceMs));
    else if (firstCall == "output")
        QVERIFY(!port.output("atz\r"));
    else
        QCOMPARE(port.input(), QByteArray());
    // Whichever call meets the dead line first has to record the failure; the calls after it then
    // fail without waiting.
    QVERIFY(port.failed());
    QVERIFY(!port.waitForInput(2 * kPatienceMs));
    QVERIFY(!port.output("atz\r"));
    QVERIFY2(clock.elapsed() < kPatienceMs, "a dead line must not be waited on");

    QVERIFY(port.portOpen()); // as for an unplugged adapter, until the program closes it
    QCOMPARE(port.setPortOpen(false), 0);
    QVERIFY(!port.portOpen());
}

void TestMSComm::hangUpWhileIdleCostsNoCpu()
{
    FakeAdapter fake;
    MSComm port;
    openOnFake(fake, port);

    fake.hangUp();
    const double cpuBefore = threadCpuMs();
    // qWait keeps the event loop running. A hung-up line can stay ready for reading, and a
    // notifier left on would then fire on every turn and keep the thread busy.
    QTest::qWait(300);
    QVERIFY2(threadCpuMs() - cpuBefore < 50, "the event loop spins on a hung-up port");
    QVERIFY(port.failed());
}

// The guiless main supplies a QCoreApplication, whose event loop the fetching helper and qWait
// depend on.
QTEST_GUILESS_MAIN(TestMSComm)
#include "test_mscomm.moc"
