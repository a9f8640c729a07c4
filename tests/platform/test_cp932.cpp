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
    void everySingleByteSurvives();
    void everyTwoByteValueSurvives();
    void twinCodesSurvive_data();
    void twinCodesSurvive();
    void twinMarksLeftOut_data();
    void twinMarksLeftOut();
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
    // Characters with more than one code are written with the usual one.
    QTest::newRow("kanji held by two rows") << QString::fromUtf8("纊") << QByteArray("\xFA\x5C")
                                            << QString::fromUtf8("纊");
    QTest::newRow("symbol of three codes") << QString::fromUtf8("∵") << QByteArray("\x81\xE6")
                                           << QString::fromUtf8("∵");
    QTest::newRow("roman numeral") << QString::fromUtf8("Ⅰ") << QByteArray("\x87\x54")
                                   << QString::fromUtf8("Ⅰ");
    QTest::newRow("selector after a character without twins")
        << QString("A") + QChar(0xFE00) << QByteArray("A?") << "A?";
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

namespace {
QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// The inputs of `cases` that do not come back as the same bytes, at most a few.
QStringList changedByARoundTrip(const QList<QByteArray>& cases)
{
    QStringList changed;
    for (const QByteArray& bytes : cases) {
        const QByteArray again = Cp932::encode(Cp932::decode(bytes));
        if (again != bytes && changed.size() < 10)
            changed << hex(bytes) + " -> " + hex(again);
    }
    return changed;
}
}

void TestCp932::everySingleByteSurvives()
{
    // Alone, and between blanks, the way noise lands among a reply's bytes.
    QList<QByteArray> cases;
    for (int b = 0; b < 256; ++b) {
        cases << QByteArray(1, char(b));
        cases << QByteArray("41 ") + char(b) + ' ';
    }
    const QStringList changed = changedByARoundTrip(cases);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
}

// Every two-byte value, alone, after a letter and after a lead byte that cannot start
// a character with it (EE EE), so an escaped byte cannot take the code after it.
void TestCp932::everyTwoByteValueSurvives()
{
    QList<QByteArray> cases;
    int twins = 0;
    for (int value = 0; value < 0x10000; ++value) {
        const QByteArray code = QByteArray(1, char(value >> 8)) + char(value & 0xFF);
        cases << code << "A" + code << "\xEE" + code;
        const QString text = Cp932::decode(code);
        if (text.size() == 2 && text[1] >= QChar(0xFE00) && text[1] <= QChar(0xFE0F)) {
            ++twins;
            // Shown as the character of the usual code, which reads back without a mark.
            QCOMPARE(Cp932::decode(Cp932::encode(text.left(1))), text.left(1));
            QVERIFY(Cp932::encode(text.left(1)) != code);
            QCOMPARE(Cp932::withoutTwinMarks(text), text.left(1));
        }
    }
    QCOMPARE(twins, 398);
    const QStringList changed = changedByARoundTrip(cases);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
}

void TestCp932::twinCodesSurvive_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString kanji = QString::fromUtf8("纊");
    const QString because = QString::fromUtf8("∵");
    const QChar first(0xFE00);
    const QChar second(0xFE01);
    auto byte = [](uint b) { return QString(QChar(0xF700 + b)); };
    QTest::newRow("the usual code and its twin") << QByteArray("\xFA\x5C\xED\x40") << kanji + kanji + first;
    QTest::newRow("one symbol's three codes")
        << QByteArray("\x81\xE6\x87\x9A\xFA\x5B") << because + because + first + because + second;
    QTest::newRow("escaped byte before a code of the same lead")
        << QByteArray("\xEE\xEE\xE2\x20\xED\x40")
        << byte(0xEE) + QChar(0x9B75) + first + " " + kanji + first;
    QTest::newRow("lead of an empty row before a twin")
        << QByteArray("\x85\x87\x9A") << byte(0x85) + because + first;
    QTest::newRow("unassigned code before a twin") << QByteArray("\x81\xFA\x5B") << byte(0x81) + because + second;
    QTest::newRow("twin before a lead byte cut off") << QByteArray("\xED\x40\xED") << kanji + first + byte(0xED);
}

// A twin reads as its character, drawn as nothing more, and is written back as itself.
void TestCp932::twinCodesSurvive()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Cp932::decode(bytes), text);
    QCOMPARE(hex(Cp932::encode(text)), hex(bytes));
}

void TestCp932::twinMarksLeftOut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("plain");
    const QString kanji = QString::fromUtf8("纊");
    auto byte = [](uint b) { return QString(QChar(0xF700 + b)); };
    QTest::newRow("no twin") << QByteArray("\x94\xC4\x97\x70") << QString::fromUtf8("汎用");
    QTest::newRow("twin alone") << QByteArray("\xED\x40") << kanji;
    QTest::newRow("twins first, amid and last")
        << QByteArray("\xED\x40" "/logs/" "\xEE\xE0\x8A\xDB" "/" "\xED\x9E")
        << QString::fromUtf8("纊/logs/髙丸/德");
    QTest::newRow("one symbol's three codes") << QByteArray("\x81\xE6\x87\x9A\xFA\x5B")
                                              << QString::fromUtf8("∵∵∵");
    // Bytes that are no text are no twins: they stay as they were read.
    QTest::newRow("escaped bytes around a twin")
        << QByteArray("\xFF\xED\x40\x80") << byte(0xFF) + kanji + byte(0x80);
}

// Each twin becomes the character alone, as the system's own conversion reads it, which
// is what the usual code reads as.
void TestCp932::twinMarksLeftOut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, plain);
    const QString text = Cp932::decode(bytes);
    QCOMPARE(Cp932::withoutTwinMarks(text), plain);
    QCOMPARE(Cp932::decode(Cp932::encode(plain)), plain);
    // A selector that follows no twin's character is no mark of a twin.
    const QString foreign = QString("A") + QChar(0xFE00);
    QCOMPARE(Cp932::withoutTwinMarks(foreign + text), foreign + plain);
}

QTEST_GUILESS_MAIN(TestCp932)
#include "test_cp932.moc"
