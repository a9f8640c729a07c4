/*
 * Checks from tables how the adapter's reply to a trouble code request becomes raw codes and then
 * list items. An extract row holds a reply, the header to look for and three expected results: the
 * raw pairs, the doubt flag and the items shown. Short replies are written out as the adapter
 * sends them; the long ones that test the limits are built by helpers, so that their lengths and
 * frame numbers agree. The text of the doubt warning is checked on its own.
 */
#include "trouble_codes/core/DoubtWarning.h"
#include "trouble_codes/core/ExtractCodePairs.h"
#include "trouble_codes/core/FormatTroubleCode.h"
#include "trouble_codes/core/TroubleCodeItems.h"

#include <QtTest>

namespace {

QString byteText(int value)
{
    // Two upper-case hex digits, padded: 5 gives "05" and 70 gives "46".
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// The adapter's lines: bytes each followed by a blank, CR after every line, CR and ">" at
// the end.
QString adapterReply(const QStringList& lines)
{
    // The single line "43 00" becomes "43 00 \r\r>".
    QString reply;
    for (const QString& line : lines)
        reply += line + QStringLiteral(" \r");
    return reply + QStringLiteral("\r>");
}

// A CAN answer too long for one frame, as the adapter shows it: the byte count, then
// frame 0 with six bytes and numbered frames of seven, the last padded with zeros.
QString multiFrameReply(const QStringList& bytes)
{
    // The count is three hex digits on a line of its own: 10 bytes give "00A".
    QStringList lines{QStringLiteral("%1").arg(bytes.size(), 3, 16, QLatin1Char('0')).toUpper()};
    QStringList rest = bytes;
    for (int frame = 0; !rest.isEmpty(); ++frame) {
        // 142 bytes fill frame 0 with 6 and leave 136 for 20 more frames, the last with 3 bytes
        // and 4 of padding.
        const int size = frame == 0 ? 6 : 7;
        QStringList frameBytes = rest.mid(0, size);
        rest = rest.mid(size);
        while (frameBytes.size() < size)
            frameBytes << QStringLiteral("00");
        // The frame number is one hex digit and wraps, so frame 16 is numbered 0 again.
        lines << QString::number(frame % 16, 16).toUpper() + QStringLiteral(": ")
                + frameBytes.join(QLatin1Char(' '));
    }
    return adapterReply(lines);
}

QStringList rawCodesOf(const QStringList& bytes)
{
    QStringList codes;
    // Joins neighbours: "01", "02", "03" give "0102", and an odd last byte is left out.
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        codes << bytes.at(i) + bytes.at(i + 1);
    return codes;
}

} // namespace

class TestCodePairs : public QObject
{
    Q_OBJECT

private slots:
    void formatTroubleCode_data();
    void formatTroubleCode();
    void extract_data();
    void extract();
    void doubtWarningNamesTheContactAddress();

private:
    void addGeneratedRows();
};

void TestCodePairs::formatTroubleCode_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("code");
    // The upper two bits of the first hex digit choose P, C, B or U and the lower two give the
    // digit after it. In "9A12" the 9 is binary 10 01, so B and 1, which makes "B1A12".
    QTest::newRow("P") << "0131" << "P0131";
    QTest::newRow("P, top digit") << "3FFF" << "P3FFF";
    QTest::newRow("C") << "4123" << "C0123";
    QTest::newRow("C, top digit") << "7000" << "C3000";
    QTest::newRow("B") << "9A12" << "B1A12";
    QTest::newRow("B from B") << "B123" << "B3123";
    QTest::newRow("U") << "DA12" << "U1A12";
    QTest::newRow("U from F") << "F123" << "U3123";
    QTest::newRow("lower case first digit") << "a123" << "B2123";
    // Only the first digit is converted; the text after it keeps its case.
    QTest::newRow("lower case kept after the first") << "d0ab" << "U10ab";
    // When the first character is not an ASCII hex digit, the whole text comes back unchanged.
    QTest::newRow("carriage return first") << "\r430" << "\r430";
    QTest::newRow("not hex") << "G123" << "G123";
    QTest::newRow("full-width digit is no hex digit") << QString::fromUtf8("０131") << QString::fromUtf8("０131");
    // Missing digits are not filled in: one digit is converted alone, and empty text stays empty.
    QTest::newRow("short") << "0" << "P0";
    QTest::newRow("empty") << "" << "";
}

void TestCodePairs::formatTroubleCode()
{
    QFETCH(QString, raw);
    QFETCH(QString, code);
    QCOMPARE(FormatTroubleCode(raw), code);
}

void TestCodePairs::extract_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("rawCodes");
    QTest::addColumn<bool>("doubtful");
    QTest::addColumn<QStringList>("items");

    // The header is the first byte of an answer: 43 for stored codes, 47 for pending ones.
    const QString stored = QStringLiteral("43");
    const QString pending = QStringLiteral("47");

    // The older protocols: three pairs after each header.
    QTest::newRow("one header, 0000 skipped")
        << "43 01 31 00 00 00 00 \r\r>" << stored << QStringList{"0131", "0000", "0000"} << false
        << QStringList{"P0131"};
    // The raw pairs look the same as for stored codes; the star is added in the item.
    QTest::newRow("pending")
        << "47 01 31 00 00 00 00 \r\r>" << pending << QStringList{"0131", "0000", "0000"} << false
        << QStringList{"P0131*"};
    // An answer is seven bytes long, a header and three pairs, so a second answer on the line puts
    // its header 7 places after the first.
    QTest::newRow("two headers 7 apart on one line")
        << "43 01 31 00 00 00 00 43 01 32 00 00 00 00 \r\r>" << stored
        << QStringList{"0131", "0000", "0000", "0132", "0000", "0000"} << false
        << QStringList{"P0131", "P0132"};
    // Read as CAN, 43 06 would announce six codes, and 2 + 12 bytes is just the length of this
    // line. Two older answers of seven bytes are 14 as well, and the second 43 at place 7 decides
    // for them.
    QTest::newRow("two headers on one line whose first code begins 06 is no CAN answer")
        << "43 06 00 00 00 00 00 43 01 32 00 00 00 00 \r\r>" << stored
        << QStringList{"0600", "0000", "0000", "0132", "0000", "0000"} << false
        << QStringList{"P0600", "P0132"};
    // The first header takes its three pairs regardless, so the third is 4301, made of the next
    // header and its first byte. That header is then read from its own place too, which gives
    // 0132, 0000 and 0000.
    QTest::newRow("headers 5 apart: doubtful, pairs run into the header")
        << "43 01 31 00 00 43 01 32 00 00 00 00 \r\r>" << stored
        << QStringList{"0131", "0000", "4301", "0132", "0000", "0000"} << true
        << QStringList{"P0131", "C0301", "P0132"};
    // The spacing is as wrong as in the row before, but the flag stays false: extract() passes
    // true as the third argument for stored codes only.
    QTest::newRow("no doubt test for pending codes")
        << "47 01 31 00 00 47 01 32 00 00 00 00 \r\r>" << pending
        << QStringList{"0131", "0000", "4701", "0132", "0000", "0000"} << false
        << QStringList{"P0131*", "C0701*", "P0132*"};
    QTest::newRow("two control units, a line each")
        << "43 01 31 00 00 00 00 \r43 01 32 00 00 00 00 \r\r>" << stored
        << QStringList{"0131", "0000", "0000", "0132", "0000", "0000"} << false
        << QStringList{"P0131", "P0132"};
    QTest::newRow("five codes on two lines, line feeds on")
        << "43 01 31 01 32 01 33\r\n43 01 34 41 23 00 00\r\n\r\n>" << stored
        << QStringList{"0131", "0132", "0133", "0134", "4123", "0000"} << false
        << QStringList{"P0131", "P0132", "P0133", "P0134", "C0123"};
    // The second answer has three of its seven bytes. Its missing pairs come as empty strings, so
    // that a header still stands for three places, and the item list leaves them out.
    QTest::newRow("pairs past the end keep their places but are not listed")
        << "43 01 31 00 00 00 00 43 01 32 \r\r>" << stored
        << QStringList{"0131", "0000", "0000", "0132", "", ""} << false
        << QStringList{"P0131", "P0132"};
    // A line without the header adds neither pairs nor doubt.
    QTest::newRow("status line before the answer")
        << "SEARCHING...\r43 01 31 00 00 00 00 \r\r>" << stored << QStringList{"0131", "0000", "0000"}
        << false << QStringList{"P0131"};
    QTest::newRow("prompt glued to the last byte")
        << "43 01 33 00 00 00 00>" << stored << QStringList{"0133", "0000", "0000"} << false
        << QStringList{"P0133"};
    // The headers are five bytes apart here too, but on separate lines. The first answer ends with
    // its line after two pairs, without an empty third, and raises no doubt.
    QTest::newRow("a short line does not run into the next")
        << "43 01 31 00 00 \r43 01 32 00 00 00 00 \r\r>" << stored
        << QStringList{"0131", "0000", "0132", "0000", "0000"} << false << QStringList{"P0131", "P0132"};
    // A code byte equal to the header is a code byte, in any pair of a seven-byte line.
    QTest::newRow("header byte in the first pair")
        << "43 43 01 00 00 00 00 \r\r>" << stored << QStringList{"4301", "0000", "0000"} << false
        << QStringList{"C0301"};
    QTest::newRow("header byte closing the first pair, then a code")
        << "43 01 43 01 31 00 00 \r\r>" << stored << QStringList{"0143", "0131", "0000"} << false
        << QStringList{"P0143", "P0131"};
    QTest::newRow("header byte in the middle pair")
        << "43 01 31 43 01 00 00 \r\r>" << stored << QStringList{"0131", "4301", "0000"} << false
        << QStringList{"P0131", "C0301"};
    QTest::newRow("header byte in the last pair")
        << "43 00 00 00 00 01 43 \r\r>" << stored << QStringList{"0000", "0000", "0143"} << false
        << QStringList{"P0143"};
    QTest::newRow("pending: header byte closing the first pair")
        << "47 04 47 01 31 00 00 \r\r>" << pending << QStringList{"0447", "0131", "0000"} << false
        << QStringList{"P0447*", "P0131*"};
    QTest::newRow("pending: header byte in the middle pair")
        << "47 01 31 47 01 00 00 \r\r>" << pending << QStringList{"0131", "4701", "0000"} << false
        << QStringList{"P0131*", "C0701*"};
    QTest::newRow("pending: header bytes in the last pair")
        << "47 01 31 00 00 47 47 \r\r>" << pending << QStringList{"0131", "0000", "4747"} << false
        << QStringList{"P0131*", "C0747*"};
    QTest::newRow("the other header's byte is a code byte too")
        << "43 01 47 00 00 00 00 \r\r>" << stored << QStringList{"0147", "0000", "0000"} << false
        << QStringList{"P0147"};
    // With 14 bytes the headers stand at places 0 and 7, so the 43 at place 8 is the first half of
    // 4301.
    QTest::newRow("header byte in the second of two answers on one line")
        << "43 01 31 00 00 00 00 43 43 01 00 00 00 00 \r\r>" << stored
        << QStringList{"0131", "0000", "0000", "4301", "0000", "0000"} << false
        << QStringList{"P0131", "C0301"};
    QTest::newRow("header bytes on two lines, prompt glued to the last")
        << "43 01 43 00 00 00 00 \r43 00 00 00 00 43 43>" << stored
        << QStringList{"0143", "0000", "0000", "0000", "0000", "4343"} << false
        << QStringList{"P0143", "C0343"};
    // The header at place 0 gives 0143, 0131 and an empty pair. The 43 at place 2 is read as a
    // header as well and gives 0131 and two empty pairs, so P0131 is listed twice. Headers 2 apart
    // instead of 7 raise the doubt.
    QTest::newRow("header byte in a short line is still taken for a header")
        << "43 01 43 01 31 \r\r>" << stored << QStringList{"0143", "0131", "", "0131", "", ""} << true
        << QStringList{"P0143", "P0131", "P0131"};
    // Without a header there is nothing to pair and nothing to doubt, whether the reply is a
    // message or empty.
    QTest::newRow("no data") << "NO DATA\r\r>" << stored << QStringList() << false << QStringList();
    QTest::newRow("time-out") << "ComPort Timeout" << stored << QStringList() << false << QStringList();
    QTest::newRow("port failure") << "" << stored << QStringList() << false << QStringList();

    // The CAN protocols: header, count, then the codes.
    QTest::newRow("CAN single frame")
        << "43 01 01 31 \r\r>" << stored << QStringList{"0131"} << false << QStringList{"P0131"};
    // The count of 00 tells an answer without codes from a broken one: no pairs and no doubt.
    QTest::newRow("CAN no codes") << "43 00 \r\r>" << stored << QStringList() << false << QStringList();
    QTest::newRow("CAN without trailing blanks, line feeds on")
        << "SEARCHING...\r\n43 01 01 31\r\n\r\n>" << stored << QStringList{"0131"} << false
        << QStringList{"P0131"};
    // 00A announces ten bytes: 43, 04 and four codes. Frame 0 brings six and frame 1 the other
    // four, so its last three bytes are padding and must not become codes.
    QTest::newRow("CAN multi-frame")
        << "00A \r0: 43 04 01 31 01 32 \r1: 01 33 01 34 00 00 00 \r\r>" << stored
        << QStringList{"0131", "0132", "0133", "0134"} << false
        << QStringList{"P0131", "P0132", "P0133", "P0134"};
    QTest::newRow("CAN two control units")
        << "43 01 01 31 \r43 02 01 32 01 33 \r\r>" << stored
        << QStringList{"0131", "0132", "0133"} << false << QStringList{"P0131", "P0132", "P0133"};
    // The joined frames end where their count is used up, so the next line is read as an answer of
    // its own.
    QTest::newRow("CAN multi-frame, then another unit")
        << "00A\r0: 43 04 01 31 01 32 \r1: 01 33 01 34 00 00 00 \r43 01 C1 23 \r\r>" << stored
        << QStringList{"0131", "0132", "0133", "0134", "C123"} << false
        << QStringList{"P0131", "P0132", "P0133", "P0134", "U0123"};
    // The count of 02 includes the 0000, so the raw list keeps it; only the item list drops it.
    QTest::newRow("CAN 0000 code skipped")
        << "43 02 01 31 00 00 \r\r>" << stored << QStringList{"0131", "0000"} << false
        << QStringList{"P0131"};
    QTest::newRow("CAN pending") << "47 01 01 31 \r\r>" << pending << QStringList{"0131"} << false
                                 << QStringList{"P0131*"};
    QTest::newRow("CAN answer under the other header is not read")
        << "47 01 01 31 \r\r>" << stored << QStringList() << false << QStringList();
    // Each line is judged by itself. Both begin 43 01, but four bytes fit a count of one code,
    // while seven fit a header and three pairs.
    QTest::newRow("CAN and older answer mixed")
        << "43 01 01 31 \r43 01 32 00 00 00 00 \r\r>" << stored
        << QStringList{"0131", "0132", "0000", "0000"} << false << QStringList{"P0131", "P0132"};

    // Called after the addColumn() calls, since the new rows go into the table being built here.
    addGeneratedRows();
}

void TestCodePairs::addGeneratedRows()
{
    // Values below 0x43, so that no byte is taken for a header.
    QStringList manyBytes;
    // The values run from 01 to 3C and start again. None is 00, so no pair is dropped from the
    // items as an empty code.
    for (int i = 0; i < 140; ++i)
        manyBytes << byteText(i % 60 + 1);
    // 140 bytes make 70 pairs, six more than the 64 that are expected back.
    const QStringList first64 = rawCodesOf(manyBytes).mid(0, 64);
    // The items column comes from StoredCodeItems() itself, so the generated rows test the pairs;
    // the written-out rows test the listing.
    QTest::newRow("older form: 70 pairs keep the first 64")
        << adapterReply({"43 " + manyBytes.join(' ')}) << "43" << first64 << false
        << StoredCodeItems(first64);

    QStringList elevenHeaders;
    QStringList tenHeadersCodes;
    // Eleven answers of seven bytes go on one line, but only the first ten count: 10 x 3 = 30
    // pairs. The eleventh code, 010B, must not appear.
    for (int n = 1; n <= 11; ++n) {
        elevenHeaders << "43 01 " + byteText(n) + " 00 00 00 00";
        if (n <= 10)
            tenHeadersCodes << "01" + byteText(n) << "0000" << "0000";
    }
    QTest::newRow("older form: eleven headers, pairs of ten")
        << adapterReply({elevenHeaders.join(' ')}) << "43" << tenHeadersCodes << false
        << StoredCodeItems(tenHeadersCodes);

    // The count byte is 46 hex, for 70 codes. With the header and 140 code bytes that is 142
    // bytes, so the length line reads 08E.
    const QStringList canBytes = QStringList{"43", byteText(70)} + manyBytes;
    QTest::newRow("CAN: 70 codes over 21 frames keep the first 64")
        << multiFrameReply(canBytes) << "43" << first64 << false << StoredCodeItems(first64);
}

void TestCodePairs::extract()
{
    QFETCH(QString, reply);
    QFETCH(QString, header);
    QFETCH(QStringList, rawCodes);
    QFETCH(bool, doubtful);
    QFETCH(QStringList, items);

    // The header settles both whether doubt is tested and which item function the row is compared
    // with.
    const bool isStored = header == QLatin1String("43");
    const CodePairs pairs = ExtractCodePairs(reply, header, isStored);
    QCOMPARE(pairs.rawCodes, rawCodes);
    QCOMPARE(pairs.doubtful, doubtful);
    QCOMPARE(isStored ? StoredCodeItems(pairs.rawCodes) : PendingCodeItems(pairs.rawCodes), items);
}

void TestCodePairs::doubtWarningNamesTheContactAddress()
{
    const QString text = DoubtWarningText();
    // The text is held at its start, its end and its joins, not as a whole, so wording in between
    // may change without failing the test.
    QVERIFY(text.startsWith(QStringLiteral("データ読み込み時に通信エラーが発生した可能性があります。\r\n車の部品交換")));
    QVERIFY(text.contains(QStringLiteral("お勧めします。\r\n\r\nお願い：")));
    QVERIFY(text.contains(QStringLiteral("フォルダ内のrawdata.txt ファイル")));
    QVERIFY(text.contains(QStringLiteral("添付し ") + QString::fromUtf8(VANTORQ_CONTACT_ADDRESS)
                          + QStringLiteral(" までお送りください。お使いのスキャナ")));
    QVERIFY(text.endsWith(QStringLiteral("助かります。")));
    // The first check has one line break and the second has two, so no other may appear in the
    // text.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 3);
}

// No widgets are used, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestCodePairs)
#include "test_code_pairs.moc"
