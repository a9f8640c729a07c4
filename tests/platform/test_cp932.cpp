#include "platform/core/Cp932.h"

#include <QtTest>

class TestCp932 : public QObject
{
    Q_OBJECT

private slots:
    void encode_data();
    void encode();
    void decodeInvalid_data();
    void decodeInvalid();
    void anyBytesSurviveARoundTrip();
};

void TestCp932::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("ascii") << "COMPort 9600" << QByteArray("COMPort 9600") << "COMPort 9600";
    QTest::newRow("arrow") << QString::fromUtf8("←") << QByteArray("\x81\xA9") << QString::fromUtf8("←");
    QTest::newRow("maker") << QString::fromUtf8("汎用") << QByteArray("\x94\xC4\x97\x70")
                           << QString::fromUtf8("汎用");
    QTest::newRow("half-width katakana") << QString::fromUtf8("ｱ") << QByteArray("\xB1")
                                         << QString::fromUtf8("ｱ");
    // Windows' table: the wave dash is written as 0x81 0x60, which reads back as the
    // full-width tilde, as it does on Windows.
    QTest::newRow("wave dash") << QString::fromUtf8("〜") << QByteArray("\x81\x60")
                               << QString::fromUtf8("～");
    QTest::newRow("missing characters") << QString::fromUtf8("A€é😀B")
                                        << QByteArray("A???B") << "A???B";
    QTest::newRow("nul kept") << QString(QChar(0)) + "x" << QByteArray("\0x", 2)
                              << QString(QChar(0)) + "x";
}

void TestCp932::encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, decoded);
    QCOMPARE(Cp932::encode(text), bytes);
    QCOMPARE(Cp932::decode(bytes), decoded);
}

void TestCp932::decodeInvalid_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    auto byte = [](uint b) { return QString(QChar(0xF700 + b)); };
    QTest::newRow("undefined byte") << QByteArray("A\x80" "B") << "A" + byte(0x80) + "B";
    QTest::newRow("lead byte cut off at the end") << QByteArray("AB\x94") << "AB" + byte(0x94);
    QTest::newRow("lead byte before a blank") << QByteArray("\x94 x") << byte(0x94) + " x";
    QTest::newRow("several") << QByteArray("\xA0\xFD\xFE\xFF")
                             << byte(0xA0) + byte(0xFD) + byte(0xFE) + byte(0xFF);
    QTest::newRow("amid text") << QByteArray("\x81\xA9" "\xFF" "41") << QString::fromUtf8("←") + byte(0xFF) + "41";
}

// What could not be read is written back as it came, so a record of line noise in
// the traffic file holds the very bytes that arrived.
void TestCp932::decodeInvalid()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Cp932::decode(bytes), text);
    QCOMPARE(Cp932::encode(Cp932::decode(bytes)), bytes);
}

void TestCp932::anyBytesSurviveARoundTrip()
{
    // Every byte on its own between blanks, the way noise lands among a reply's bytes.
    QByteArray noise;
    for (int b = 0; b < 256; ++b)
        noise += QByteArray("41 ") + char(b) + ' ';
    QCOMPARE(Cp932::encode(Cp932::decode(noise)), noise);
}

QTEST_GUILESS_MAIN(TestCp932)
#include "test_cp932.moc"
