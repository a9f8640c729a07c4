/*
 * Checks SimulatedCar's answers byte for byte, first by calling reply() directly and at the end
 * through a serial port, with the car plugged into a FakeAdapter as its responder. carAt() holds
 * the car's clock at a chosen second, so a test picks the moment of the drive it samples. The car
 * keeps state between commands: it echoes until ate0, and 04 empties its codes, so tests that take
 * replies apart send ate0 first. The three PID lists are the yardstick for both the reply lengths
 * and the support bitmaps.
 */
#include "adapter_simulator/SimulatedCar.h"
#include "platform/core/MSComm.h"
#include "support/FakeAdapter.h"
#include "support/Patience.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// The 71 PIDs of the sensor catalogue by the number of data bytes their decoders read.
const QStringList kOneBytePids = QStringLiteral(
    "11 0D 04 0E 0B 06 07 08 09 0F 05 0A 12 1E 1C 2C 2D 2E 2F 30 33 45 46 47 48 49 4A 4B 4C").split(' ');
// A PID belongs in one list only: its list sets the length its reply must have, and the union of
// the three must come to 29 + 26 + 16 = 71.
const QStringList kTwoBytePids = QStringLiteral(
    "0C 10 03 14 15 16 17 18 19 1A 1B 1F 22 23 31 32 21 3C 3D 3E 3F 42 43 44 4D 4E").split(' ');
const QStringList kFourBytePids = QStringLiteral(
    "24 25 26 27 28 29 2A 2B 34 35 36 37 38 39 3A 3B").split(' ');

SimulatedCar carAt(double seconds)
{
    // Captured by value, as the car reads this clock after carAt() has returned.
    return SimulatedCar([seconds] { return seconds; });
}

// The data bytes of a service 01 reply "41 PP AA BB \r\r>", after the PID.
QList<int> dataBytes(const QByteArray& reply)
{
    QList<int> bytes;
    const QList<QByteArray> tokens = reply.split(' ');
    // Skips 41 and the PID and stops before the last token, the "\r\r>" behind the closing blank.
    // "41 0C 1A F8 \r\r>" gives 26 and 248; "NO DATA\r\r>" has just two tokens and gives an empty
    // list.
    for (int i = 2; i + 1 < tokens.size(); ++i)
        bytes.append(tokens[i].toInt(nullptr, 16));
    return bytes;
}

// Gathers input until a prompt is in it or kPatienceMs has passed. A time-out returns what came so
// far, so the caller's comparison fails with those bytes in view. Bytes that arrive along with the
// first prompt are returned too, even those of a second reply.
QByteArray readUntilPrompt(MSComm& port)
{
    QByteArray collected;
    QElapsedTimer clock;
    clock.start();
    while (!collected.contains('>') && clock.elapsed() < kPatienceMs) {
        port.waitForInput(100);
        collected += port.input();
    }
    return collected;
}

} // namespace

class TestAdapterSimulator : public QObject {
    Q_OBJECT
private slots:
    void replies_data();
    void replies();
    void catalogueReadings_data();
    void catalogueReadings();
    void supportBitmapsAnnounceWhatIsAnswered();
    void readingsStayPlausibleAndMove();
    void responderAnswersWhatTheScriptDoesNot();
};

void TestAdapterSimulator::replies_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("expected");

    const QStringList quiet{QStringLiteral("ate0")};
    const QStringList cleared{QStringLiteral("ate0"), QStringLiteral("04")};
    // Echo is on at the start, so the reply opens with the command and its \r. The ate0 of the
    // next row is still echoed, as it is the command that ends the echo.
    QTest::newRow("reset echoed") << QStringList() << "atz" << QByteArray("atz\r\r\rELM327 v1.5\r\r>");
    QTest::newRow("echo off echoed") << QStringList() << "ate0" << QByteArray("ate0\rOK\r\r>");
    // The reset brings back the echo that ate0 had switched off.
    QTest::newRow("reset echoes again")
        << QStringList{"ate0", "atz"} << "0101" << QByteArray("0101\r41 01 81 07 65 04 \r\r>");
    QTest::newRow("silent reset") << quiet << "ATZ" << QByteArray("\r\rELM327 v1.5\r\r>");
    QTest::newRow("protocol auto") << quiet << "AT SP 0" << QByteArray("OK\r\r>");
    QTest::newRow("blanks and case") << quiet << "a t h 1" << QByteArray("OK\r\r>");
    QTest::newRow("identity") << quiet << "ATI" << QByteArray("ELM327 v1.5\r\r>");
    QTest::newRow("unknown AT") << quiet << "AT XYZ" << QByteArray("?\r\r>");
    QTest::newRow("not hex") << quiet << "hello" << QByteArray("?\r\r>");
    // The first data byte holds the lamp in 0x80 and the number of stored codes in the low seven
    // bits: 81 is lamp on with one code, 00 is what a clear leaves.
    QTest::newRow("lamp on, one code") << quiet << "0101" << QByteArray("41 01 81 07 65 04 \r\r>");
    // Two bytes make a code, here 01 31 for P0131; 00 00 fills the places without one.
    QTest::newRow("stored code") << quiet << "03" << QByteArray("43 01 31 00 00 00 00 \r\r>");
    QTest::newRow("pending code") << quiet << "07" << QByteArray("47 03 00 00 00 00 00 \r\r>");
    QTest::newRow("clear") << quiet << "04" << QByteArray("44 \r\r>");
    QTest::newRow("lamp off after clear") << cleared << "0101" << QByteArray("41 01 00 07 65 04 \r\r>");
    QTest::newRow("none stored after clear") << cleared << "03" << QByteArray("43 00 00 00 00 00 00 \r\r>");
    QTest::newRow("none pending after clear") << cleared << "07" << QByteArray("47 00 00 00 00 00 00 \r\r>");
    QTest::newRow("PID outside the catalogue") << quiet << "0113" << QByteArray("NO DATA\r\r>");
    QTest::newRow("other service") << quiet << "0902" << QByteArray("NO DATA\r\r>");
}

void TestAdapterSimulator::replies()
{
    QFETCH(QStringList, before);
    QFETCH(QString, command);
    QFETCH(QByteArray, expected);

    SimulatedCar car = carAt(100);
    for (const QString& earlier : before)
        car.reply(earlier);
    QCOMPARE(car.reply(command), expected);
}

void TestAdapterSimulator::catalogueReadings_data()
{
    QTest::addColumn<QStringList>("pids");
    QTest::addColumn<int>("byteCount");
    QTest::newRow("one byte") << kOneBytePids << 1;
    QTest::newRow("two bytes") << kTwoBytePids << 2;
    QTest::newRow("four bytes") << kFourBytePids << 4;
}

void TestAdapterSimulator::catalogueReadings()
{
    QFETCH(QStringList, pids);
    QFETCH(int, byteCount);

    SimulatedCar car = carAt(0);
    car.reply(QStringLiteral("ate0"));
    for (const QString& pid : pids) {
        // The blank after each byte is part of the shape, and the count is exact: 0C must match
        // "41 0C ", two bytes with their blanks, then "\r\r>". An echo would already fail at the
        // ^.
        const QRegularExpression shape(QStringLiteral("^41 %1 (?:[0-9A-F]{2} ){%2}\r\r>$").arg(pid).arg(byteCount));
        const QString reply = QString::fromLatin1(car.reply(QStringLiteral("01") + pid));
        QVERIFY2(shape.match(reply).hasMatch(), qPrintable(pid + QStringLiteral(": ") + reply));
    }
}

void TestAdapterSimulator::supportBitmapsAnnounceWhatIsAnswered()
{
    QSet<QString> expected(kOneBytePids.cbegin(), kOneBytePids.cend());
    expected.unite(QSet<QString>(kTwoBytePids.cbegin(), kTwoBytePids.cend()));
    expected.unite(QSet<QString>(kFourBytePids.cbegin(), kFourBytePids.cend()));
    QCOMPARE(expected.size(), 71);
    // The bitmaps also announce 01, the lamp and code count, which is no sensor and so is in none
    // of the lists.
    expected.insert(QStringLiteral("01"));

    SimulatedCar car = carAt(0);
    car.reply(QStringLiteral("ate0"));
    QSet<QString> announced;
    for (int base = 0; base <= 0xE0; base += 0x20) {
        const QList<int> bytes = dataBytes(car.reply(QStringLiteral("01%1").arg(base, 2, 16, QLatin1Char('0'))));
        if (bytes.isEmpty())
            break;
        QCOMPARE(bytes.size(), 4);
        // Bits run from the top of the first byte: bit 1 of the bitmap at 20 is mask 0x40 of byte
        // 0 and stands for PID 22. The 32nd bit is left out, as it announces the next bitmap and
        // no reading.
        for (int bit = 0; bit < 31; ++bit) {
            if (bytes[bit / 8] & (0x80 >> bit % 8))
                announced.insert(QStringLiteral("%1").arg(base + bit + 1, 2, 16, QLatin1Char('0')).toUpper());
        }
        // Without that last bit there is no further bitmap to ask for.
        if (!(bytes[3] & 1))
            break;
    }
    // Equal sets check both ways: a PID answered but not announced fails just like one announced
    // but not in the lists.
    QCOMPARE(announced, expected);
}

// Over two whole drive cycles from a cold start: the engine idles and cruises, the car
// stands and drives, and the engine stays warm but not hot.
void TestAdapterSimulator::readingsStayPlausibleAndMove()
{
    QSet<int> rpmSeen;
    double slowest = 1000, fastest = 0;
    for (double t = 0; t < 240; t += 0.25) {
        // A new car for each quarter second, so its echo has to be switched off again.
        SimulatedCar car = carAt(t);
        car.reply(QStringLiteral("ate0"));
        const QList<int> rpm = dataBytes(car.reply(QStringLiteral("010C")));
        const int speed = dataBytes(car.reply(QStringLiteral("010D"))).value(0);
        const int coolant = dataBytes(car.reply(QStringLiteral("0105"))).value(0) - 40;
        // The engine speed comes in quarter turns: 1A F8 is (26 * 256 + 248) / 4 = 1726 rpm.
        // value() gives 0 for a missing byte, which the lower limit of 700 then catches.
        const double engineSpeed = (rpm.value(0) * 256 + rpm.value(1)) / 4.0;
        QVERIFY2(engineSpeed >= 700 && engineSpeed <= 3000, qPrintable(QString::number(engineSpeed)));
        QVERIFY(speed >= 0 && speed <= 100);
        QVERIFY2(coolant >= 80 && coolant <= 95, qPrintable(QString::number(coolant)));
        rpmSeen.insert(int(engineSpeed));
        slowest = qMin<double>(slowest, speed);
        fastest = qMax<double>(fastest, speed);
    }
    // The ranges alone would let a frozen reading pass; these last checks demand that engine speed
    // and car speed really move.
    QVERIFY(rpmSeen.size() > 100);
    QCOMPARE(slowest, 0.0);
    QVERIFY(fastest >= 95);
}

void TestAdapterSimulator::responderAnswersWhatTheScriptDoesNot()
{
    FakeAdapter adapter;
    // Scripted and also known to the car, so the reply shows which of the two is asked first.
    adapter.setReply(QStringLiteral("0100"), {{0, QByteArrayLiteral("SCRIPTED\r\r>")}});
    SimulatedCar car = carAt(0);
    adapter.setResponder([&car](const QString& command) { return FakeAdapter::Reply{{5, car.reply(command)}}; });
    adapter.pointComPort(1);
    MSComm port;
    QCOMPARE(port.setPortOpen(true), int(MSComm::NoError));

    port.output("atz\r");
    QCOMPARE(readUntilPrompt(port), QByteArray("atz\r\r\rELM327 v1.5\r\r>"));
    port.output("0100\r");
    QCOMPARE(readUntilPrompt(port), QByteArray("SCRIPTED\r\r>"));
    port.output("ate0\r");
    QCOMPARE(readUntilPrompt(port), QByteArray("ate0\rOK\r\r>"));
    // Two commands in one write are answered in their order.
    port.output("03\r07\r");
    // One read may return with the first reply alone or with both, so reading goes on until two
    // prompts are there.
    QByteArray both = readUntilPrompt(port);
    while (both.count('>') < 2)
        both += readUntilPrompt(port);
    QCOMPARE(both, QByteArray("43 01 31 00 00 00 00 \r\r>47 03 00 00 00 00 00 \r\r>"));

    adapter.setSilent(true);
    port.output("0101\r");
    // Waiting for the command first makes the quiet that follows mean something: the adapter has
    // the request and does not answer it.
    QVERIFY(adapter.waitForCommand(QStringLiteral("0101")));
    QVERIFY(!port.waitForInput(200));
    QCOMPARE(adapter.commands().last(), QStringLiteral("0101"));
}

QTEST_GUILESS_MAIN(TestAdapterSimulator)
#include "test_adapter_simulator.moc"
