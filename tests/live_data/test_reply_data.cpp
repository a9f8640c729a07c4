/*
 * Checks three readers of raw reply text against tables of inputs and expected results: one turns
 * &h text into a number, one finds the last token that counts as data, and one picks data bytes by
 * token position. The last two receive ReplyTokens, so their expected values depend on where the
 * spaces split a reply. QtTest fills each table from the _data slot, then runs the slot of the
 * same name once per row.
 */
#include "live_data/core/DataBytes.h"
#include "live_data/core/HexToLong.h"
#include "live_data/core/LastDataPosition.h"
#include "platform/core/ReplyTokens.h"

#include <QtTest>

class TestReplyData : public QObject
{
    Q_OBJECT

private slots:
    void hexToLong_data();
    void hexToLong();
    void lastDataPosition_data();
    void lastDataPosition();
    void dataBytes_data();
    void dataBytes();
};

void TestReplyData::hexToLong_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("one group") << "&h1A" << 26;
    QTest::newRow("either case") << "&H1a" << 26;
    // Each pair of digits is one base-256 place: 01 and 02 give 1 * 256 + 2 = 258.
    QTest::newRow("two groups") << "&h0102" << 258;
    QTest::newRow("three groups") << "&hFFFFFF" << 16777215;
    // Three groups is the longest form here that yields a value; a fourth turns the whole result
    // into 0 instead of dropping a group.
    QTest::newRow("four groups") << "&h1A2B3C4D" << 0;
    QTest::newRow("odd length") << "&h1A2" << 0;
    QTest::newRow("one digit") << "&h1" << 0;
    QTest::newRow("nothing after the prefix") << "&h" << 0;
    QTest::newRow("other prefix") << "0x1A" << 0;
    QTest::newRow("no prefix") << "1A" << 0;
    QTest::newRow("group stops at a non-digit") << "&h4G" << 4;
    QTest::newRow("group starting with a non-digit") << "&hG4" << 0;
    // 1G gives 1 and F8 gives 248, so the result is 1 * 256 + 248 = 504. A bad digit ends its own
    // group only.
    QTest::newRow("groups read separately") << "&h1GF8" << 504;
    QTest::newRow("tab skipped") << "&h\t5" << 5;
    QTest::newRow("line feed skipped") << "&h1\n" << 1;
    QTest::newRow("carriage return stops") << "&h\r5" << 0;
}

void TestReplyData::hexToLong()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(HexToLong(text), value);
}

void TestReplyData::lastDataPosition_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("position");
    QTest::newRow("one data byte") << "41 0D 3C \r\r>" << 2;
    QTest::newRow("two data bytes") << "41 0C 1A F8 \r\r>" << 3;
    QTest::newRow("line end stuck to the last byte") << "41 0C 1A F8\r\r>" << 3;
    QTest::newRow("banner stuck to token 0")
        << "SEARCHING...\r41 0C 01 2C \r\r>" << 3;
    // The tokens end in CONNECT, whose first two characters are hex digits, so index 2 counts
    // although it is no data.
    QTest::newRow("CO of CONNECT counts")
        << "SEARCHING...\rUNABLE TO CONNECT\r\r>" << 2;
    QTest::newRow("DA of DATA counts") << "NO DATA\r\r>" << 1;
    // The empty reply below also gives 0, so a caller cannot tell the two cases apart by the
    // position alone.
    QTest::newRow("only an early word counts") << "ComPort Timeout" << 0;
    QTest::newRow("empty reply") << "" << 0;
    QTest::newRow("00 counts") << "41 0C 00 \r\r>" << 2;
    QTest::newRow("digit then carriage return counts") << "41 0C 4\r\r>" << 2;
    QTest::newRow("zero then carriage return does not") << "41 0C 0\r\r>" << 1;
    QTest::newRow("tab skipped") << "41 0C \t5 \r\r>" << 2;
    // Positions run over the whole reply: the second answer begins at token 3, which makes 90
    // token 5.
    QTest::newRow("two answers") << "41 06 7F \r41 06 90 \r\r>" << 5;
}

void TestReplyData::lastDataPosition()
{
    QFETCH(QString, reply);
    QFETCH(int, position);
    QCOMPARE(LastDataPosition(ReplyTokens(reply)), position);
}

namespace {

// -1 stands for "the reply has no such token".
int orMissing(const std::optional<qint32>& value)
{
    return value.value_or(-1);
}

} // namespace

void TestReplyData::dataBytes_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("ab");
    QTest::addColumn<int>("cd");
    // A to D are tokens 2 to 5. AB is 1 * 256 + 44 = 300, and CD is missing because D is.
    QTest::newRow("two bytes, prompt token as C")
        << "SEARCHING...\r41 0C 01 2C \r\r>" << 1 << 44 << 0 << -1 << 300 << -1;
    QTest::newRow("the prompt token is read as a byte")
        << "41 0D 3C \r\r>" << 60 << 0 << -1 << -1 << 15360 << -1;
    QTest::newRow("four bytes") << "41 24 80 00 FF FF" << 128 << 0 << 255 << 255 << 32768 << 65535;
    // The double space leaves an empty token 2, read as 0, which pushes 1A into B and makes AB 0 *
    // 256 + 26.
    QTest::newRow("empty token 2 shifts AB") << "41 0C  1A \r\r>" << 0 << 26 << 0 << -1 << 26 << -1;
    QTest::newRow("one data token") << "41 0C 1A" << 26 << -1 << -1 << -1 << -1 << -1;
    QTest::newRow("no data token") << "41" << -1 << -1 << -1 << -1 << -1 << -1;
}

void TestReplyData::dataBytes()
{
    QFETCH(QString, reply);
    const DataBytes bytes(ReplyTokens(reply));
    QTEST(orMissing(bytes.A()), "a");
    QTEST(orMissing(bytes.B()), "b");
    QTEST(orMissing(bytes.C()), "c");
    QTEST(orMissing(bytes.D()), "d");
    QTEST(orMissing(bytes.AB()), "ab");
    QTEST(orMissing(bytes.CD()), "cd");
}

QTEST_GUILESS_MAIN(TestReplyData)
#include "test_reply_data.moc"
