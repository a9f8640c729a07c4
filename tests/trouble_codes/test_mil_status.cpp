/*
 * Checks how an adapter reply is cut into tokens and how the lamp state and the code count are
 * read from it. Each parse row gives a raw reply and five expected values; parse() reads the reply
 * once and hands the resulting status to the two functions that decide on further requests. In
 * these rows a usable status always leads to the pending request, and to the stored one only when
 * the count is above 0. An unusable status goes with lamp off, count 0 and no request.
 */
#include "platform/core/ReplyTokens.h"
#include "trouble_codes/core/MilStatus.h"

#include <QtTest>

class TestMilStatus : public QObject
{
    Q_OBJECT

private slots:
    void replyTokens_data();
    void replyTokens();
    void parse_data();
    void parse();
};

void TestMilStatus::replyTokens_data()
{
    // The cut is made at each single blank and nowhere else, so n blanks give n + 1 tokens, some
    // of them possibly empty.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("tokens");
    QTest::newRow("empty reply gives no tokens") << "" << QStringList();
    QTest::newRow("carriage returns stay inside")
        << "41 01 83 \r\r>" << QStringList{"41", "01", "83", "\r\r>"};
    QTest::newRow("two blanks give an empty token") << "41  01" << QStringList{"41", "", "01"};
    QTest::newRow("blank alone") << " " << QStringList{"", ""};
}

void TestMilStatus::replyTokens()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, tokens);
    QCOMPARE(ReplyTokens(reply), tokens);
}

void TestMilStatus::parse_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("lampOn");
    // The values must be written as 3.0 and not 3, because Qt Test requires the type of the
    // column.
    QTest::addColumn<double>("count");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("sends03");
    QTest::addColumn<bool>("sends07");

    // Hex 83 is 1000 0011: the top bit is the lamp, and the lower seven bits give the count 3.
    QTest::newRow("lamp on, 3 codes") << "41 01 83 07 65 04 \r\r>" << true << 3.0 << true << true << true;
    QTest::newRow("lamp on, no codes: pending still read")
        << "41 01 80 07 65 04 \r\r>" << true << 0.0 << true << false << true;
    QTest::newRow("lamp off, 3 codes") << "41 01 03 07 65 04 \r\r>" << false << 3.0 << true << true << true;
    QTest::newRow("lamp off, no codes: pending still read")
        << "41 01 00 07 65 04 \r\r>" << false << 0.0 << true << false << true;
    // Hex 8a is 128 + 10, so the lamp is on and the count is 10.
    QTest::newRow("lower-case hex, no blanks at the line end")
        << "41 01 8a\r\n\r\n>" << true << 10.0 << true << true << true;
    // Only the 8 is read. As 08 it leaves the top bit clear, hence lamp off and count 8.
    QTest::newRow("digits stop at the first other character") << "41 01 8x\r\r>" << false << 8.0 << true << true << true;
    // Reads 8 and not 81, as the digit after the line feed belongs to another line.
    QTest::newRow("a line feed ends the line") << "41 01 8\n1 \r\r>" << false << 8.0 << true << true << true;
    // A third token exists here, even without digits, so the reply counts as an answer. Compare
    // "no status byte" below, where the token is absent and the reply is unusable.
    QTest::newRow("byte without digits reads 0") << "41 01 >" << false << 0.0 << true << false << true;
    // Nine hex digits starting with 1 need 33 bits.
    QTest::newRow("more than 32 bits is no answer")
        << "41 01 123456789 \r\r>" << false << 0.0 << false << false << false;

    // Every control unit answers on a line of its own.
    QTest::newRow("the second unit lights the lamp")
        << "41 01 00 07 65 04 \r41 01 81 07 65 04 \r\r>" << true << 1.0 << true << true << true;
    // 82 gives 2 and 85 gives 5. The lamp bits are kept out of the sum, which is 7.
    QTest::newRow("both lit: the counts add up")
        << "41 01 82 07 65 04 \r41 01 85 07 65 04 \r\r>" << true << 7.0 << true << true << true;
    QTest::newRow("the first unit's codes count when the second has none")
        << "41 01 05 07 65 04 \r41 01 00 07 65 04 \r\r>" << false << 5.0 << true << true << true;
    // Lamp and count are combined separately: 80 gives the lamp with no codes, 03 gives three
    // codes with no lamp.
    QTest::newRow("lamp lit by one unit, codes on the other")
        << "41 01 80 \r41 01 03 \r\r>" << true << 3.0 << true << true << true;

    // Lines before the answer are passed over.
    QTest::newRow("echo before the answer")
        << "0101\r41 01 83 07 65 04 \r\r>" << true << 3.0 << true << true << true;
    QTest::newRow("protocol search before the answer")
        << "SEARCHING...\r41 01 83 07 65 04 \r\r>" << true << 3.0 << true << true << true;
    // The later line must neither spoil the answer already found nor add to its count, although
    // CONNECT begins with the hex digit C.
    QTest::newRow("a status word after the answer")
        << "41 01 00 07 65 04 \rUNABLE TO CONNECT\r\r>" << false << 0.0 << true << false << true;

    // The car did not answer.
    QTest::newRow("status word whose third word begins with a hex digit")
        << "UNABLE TO CONNECT\r\r>" << false << 0.0 << false << false << false;
    QTest::newRow("answer to another request") << "41 00 BE 3F A8 13 \r\r>" << false << 0.0 << false << false << false;
    QTest::newRow("negative response") << "7F 01 12 \r\r>" << false << 0.0 << false << false << false;
    // Without blanks the reply is a single token, so the header is not recognised.
    QTest::newRow("header glued into one word") << "4101830765\r\r>" << false << 0.0 << false << false << false;
    QTest::newRow("no status byte") << "41 01\r\r>" << false << 0.0 << false << false << false;
    QTest::newRow("time-out") << "ComPort Timeout" << false << 0.0 << false << false << false;
    QTest::newRow("port failure") << "" << false << 0.0 << false << false << false;
}

void TestMilStatus::parse()
{
    QFETCH(QString, reply);
    QFETCH(bool, lampOn);
    QFETCH(double, count);
    QFETCH(bool, usable);
    QFETCH(bool, sends03);
    QFETCH(bool, sends07);

    // The two decisions below take this status and not the reply, so an error in parsing shows up
    // in them as well.
    const MilStatus status = ParseMilStatus(reply);
    QCOMPARE(status.blnLampOn, lampOn);
    QCOMPARE(status.dblCodeCount, count);
    QCOMPARE(status.blnUsable, usable);
    QCOMPARE(ShouldRequestStoredCodes(status), sends03);
    QCOMPARE(ShouldRequestPendingCodes(status), sends07);
}

QTEST_GUILESS_MAIN(TestMilStatus)
#include "test_mil_status.moc"
