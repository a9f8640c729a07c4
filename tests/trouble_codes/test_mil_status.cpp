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
    QTest::addColumn<double>("count");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("sends03");
    QTest::addColumn<bool>("sends07");

    QTest::newRow("lamp on, 3 codes") << "41 01 83 07 65 04 \r\r>" << true << 3.0 << true << true << true;
    QTest::newRow("lamp on, no codes: pending still read")
        << "41 01 80 07 65 04 \r\r>" << true << 0.0 << true << false << true;
    QTest::newRow("lamp off, 3 codes") << "41 01 03 07 65 04 \r\r>" << false << 3.0 << true << true << true;
    QTest::newRow("lamp off, no codes: pending still read")
        << "41 01 00 07 65 04 \r\r>" << false << 0.0 << true << false << true;
    QTest::newRow("lower-case hex") << "41 01 8a \r\r>" << true << 10.0 << true << true << true;
    QTest::newRow("digits stop at the line end") << "41 01 8\r\r>" << false << 8.0 << true << true << true;
    QTest::newRow("line feed inside the digits is skipped")
        << "41 01 8\n1 \r\r>" << true << 1.0 << true << true << true;
    QTest::newRow("token without digits reads 0") << "41 01 >" << false << 0.0 << true << false << true;
    QTest::newRow("more than 32 bits fails")
        << "41 01 123456789 \r\r>" << false << 0.0 << false << false << false;

    QTest::newRow("second line decides when the first is off")
        << "41 01 00 07 65 04 \r41 01 81 07 65 04 \r\r>" << true << 1.0 << true << true << true;
    QTest::newRow("first line decides when it is on")
        << "41 01 82 07 65 04 \r41 01 85 07 65 04 \r\r>" << true << 2.0 << true << true << true;
    QTest::newRow("both lines off: count of the second")
        << "41 01 00 07 65 04 \r41 01 05 07 65 04 \r\r>" << false << 5.0 << true << true << true;
    QTest::newRow("second line of nine characters: one-line form")
        << "41 01 03 \r41 01 85 \r\r>" << false << 3.0 << true << true << true;
    QTest::newRow("second line of ten characters: two-line form")
        << "41 01 00 \r41 01 85 0\r\r>" << true << 5.0 << true << true << true;
    QTest::newRow("echo before the data line")
        << "0101\r41 01 83 07 65 04 \r\r>" << false << 0.0 << false << false << false;
    QTest::newRow("status line before the data line")
        << "SEARCHING...\r41 01 83 07 65 04 \r\r>" << false << 0.0 << false << false << false;
    QTest::newRow("second line without token 2")
        << "41 01 00 07 65 04 \rUNABLE_TO_CONNECT\r\r>" << false << 0.0 << false << false << false;

    QTest::newRow("time-out") << "ComPort Timeout" << false << 0.0 << false << false << false;
    QTest::newRow("port failure") << "" << false << 0.0 << false << false << false;
    QTest::newRow("no data") << "NO DATA\r\r>" << false << 0.0 << false << false << false;
    QTest::newRow("fewer than three tokens") << "41 01\r\r>" << false << 0.0 << false << false << false;
}

void TestMilStatus::parse()
{
    QFETCH(QString, reply);
    QFETCH(bool, lampOn);
    QFETCH(double, count);
    QFETCH(bool, usable);
    QFETCH(bool, sends03);
    QFETCH(bool, sends07);

    const MilStatus status = ParseMilStatus(reply);
    QCOMPARE(status.blnLampOn, lampOn);
    QCOMPARE(status.dblCodeCount, count);
    QCOMPARE(status.blnUsable, usable);
    QCOMPARE(ShouldRequestStoredCodes(status), sends03);
    QCOMPARE(ShouldRequestPendingCodes(status), sends07);
}

QTEST_GUILESS_MAIN(TestMilStatus)
#include "test_mil_status.moc"
