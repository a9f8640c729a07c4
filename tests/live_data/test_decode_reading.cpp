/*
 * Feeds reply texts through DecodeReply and compares the whole outcome: the captions, the log
 * cell, the chart value and the bar's range and position. Tables of raw data and expected texts
 * cover the formulas of the numeric PIDs, while single rows cover odd tokens, extra answers and
 * short replies. Status texts, failed replies and another locale have tests of their own. The
 * helpers rebuild the log cell and the chart text from a PanelReading, so that each can be
 * compared as plain text. One test calls DecodeReading directly, with token lists that are shorter
 * than the position it is given.
 */
#include "live_data/core/DecodeReading.h"
#include "live_data/core/DecodeReply.h"
#include "live_data/core/SensorCatalogue.h"
#include "platform/core/NumberText.h"

#include <QtTest>

namespace {

// The whole road of a reply, as the polling tick takes it.
std::optional<PanelReading> decode(const QString& pid, const QString& reply,
                                   const QLocale& locale = QLocale::c())
{
    // The default C locale keeps the decimal point a dot on every machine; just the locale test
    // passes another one.
    return DecodeReply(pid, reply, locale);
}

// The cell the data log makes of LogValue's value and extra.
QString logCell(const PanelReading& reading)
{
    // The text "x" marks a reading without a second part. An empty extra is still joined on, so
    // such a cell ends in a blank.
    if (reading.logExtra == QLatin1String("x"))
        return reading.logValue;
    return reading.logValue + QLatin1Char(' ') + reading.logExtra;
}

QString chartText(const PanelReading& reading)
{
    // A reading without a chart value gives an empty text. Numbers go through NumberText in the C
    // locale, so they can be compared with the same expected text as the caption.
    return reading.chartValue ? NumberText(*reading.chartValue, QLocale::c()) : QString();
}

// One column of a value table: the PIDs that read alike, their unit and the number texts
// for each of the table's data.
struct ValueColumn
{
    QStringList pids;
    QString unit;
    // Matched to the data by position, so a text left out would shift the ones after it; the
    // assertion in addValueRows stops that in debug builds.
    QStringList texts;
};

// Adds one row for each pair of PID and datum. For 0C and 1AF8 the row is named "0C 1AF8" and the
// reply is "41 0C 1A F8 \r\r>".
void addValueRows(const QStringList& data, const QVector<ValueColumn>& columns)
{
    for (const ValueColumn& column : columns) {
        Q_ASSERT(column.texts.size() == data.size());
        for (const QString& pid : column.pids) {
            for (int i = 0; i < data.size(); ++i) {
                // Four digits are two data bytes, which the reply separates with a blank; two
                // digits go in as they are.
                const QString bytes = data.at(i).size() == 4
                    ? data.at(i).left(2) + QLatin1Char(' ') + data.at(i).mid(2)
                    : data.at(i);
                QTest::addRow("%s %s", qPrintable(pid), qPrintable(data.at(i)))
                    << pid << QStringLiteral("41 %1 %2 \r\r>").arg(pid, bytes) << column.unit
                    << column.texts.at(i);
            }
        }
    }
}

// These PIDs share one column of expected voltages. They rise by 0.005 V a step, but some texts
// end a thousandth lower: 7F gives 0.635 and 80 gives 0.639, not 0.64.
const QStringList kNarrowBandPids = {"14", "15", "16", "17", "18", "19", "1A", "1B"};

} // namespace

class TestDecodeReading : public QObject
{
    Q_OBJECT

private slots:
    void valueTexts_data();
    void valueTexts();
    void numericPanel_data();
    void numericPanel();
    void statusReadings_data();
    void statusReadings();
    void onlyAnAnswerToThePidIsAReading_data();
    void onlyAnAnswerToThePidIsAReading();
    void noReading_data();
    void noReading();
    void tokenBeyondTheReplyIsNoReading();
    void everyCatalogueSensorHasADecoder();
    void decimalSeparatorOfTheLocale();
};

// The number texts of the value tables: caption = text + unit, log cell = text, chart =
// the value itself.
void TestDecodeReading::valueTexts_data()
{
    QTest::addColumn<QString>("pid");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");

    // The first column cuts to whole percents and does not round: FE is 254 * 100 / 255 = 99.6 and
    // reads 99. The second keeps the fraction, to 15 significant digits.
    addValueRows({"00", "01", "33", "55", "80", "FE", "FF"}, {
        {{"11", "04", "12", "1E"}, " %", {"0", "0", "20", "33", "50", "99", "100"}},
        {{"2C", "2E", "2F", "45", "47", "48", "49", "4A", "4B", "4C"}, " %",
         {"0", "0.392156862745098", "20", "33.3333333333333", "50.1960784313725",
          "99.6078431372549", "100"}},
    });
    // Each text follows from the single byte A. For 28, which is 40, 0A gives 40 * 3 = 120, 0E
    // gives 40 / 2 - 64 = -44 and 05 gives 40 - 40 = 0. The trims use 0.7812 a step and 2D uses
    // 0.78125, so 40 - 128 = -88 reads -68.7456 in one and -68.75 in the other.
    addValueRows({"00", "01", "28", "7F", "80", "81", "FE", "FF"}, {
        {{"0D"}, " km/h", {"0", "1", "40", "127", "128", "129", "254", "255"}},
        {{"0B", "33"}, " kPa", {"0", "1", "40", "127", "128", "129", "254", "255"}},
        {{"30"}, QString::fromUtf8(" 回"), {"0", "1", "40", "127", "128", "129", "254", "255"}},
        {{"0A"}, " kPa", {"0", "3", "120", "381", "384", "387", "762", "765"}},
        {{"0F", "05"}, QString::fromUtf8(" ℃"), {"-40", "-39", "0", "87", "88", "89", "214", "215"}},
        {{"46"}, " C", {"-40", "-39", "0", "87", "88", "89", "214", "215"}},
        {{"0E"}, " Degree", {"-64", "-63.5", "-44", "-0.5", "0", "0.5", "63", "63.5"}},
        {{"06", "07", "08", "09"}, " %",
         {"-99.9936", "-99.2124", "-68.7456", "-0.7812", "0", "0.7812", "98.4312", "99.2124"}},
        {{"2D"}, " %",
         {"-100", "-99.21875", "-68.75", "-0.78125", "0", "0.78125", "98.4375", "99.21875"}},
    });
    // Both bytes form one number, 256 * A + B, so 0191 is 401. 0C and 10 drop the fraction: 401 /
    // 4 = 100.25 reads 100. 32 takes the number as signed, which turns FFFF into -1 and then
    // -0.25. The long tail of 0.100000000000001 is what double arithmetic leaves of 401 / 10 - 40,
    // and it is expected as it stands.
    addValueRows({"0000", "0001", "0191", "1AF8", "8000", "FFFF"}, {
        {{"0C"}, " RPM", {"0", "0", "100", "1726", "8192", "16383"}},
        {{"10"}, " g/s", {"0", "0", "4", "69", "327", "655"}},
        {{"1F"}, QString::fromUtf8(" 秒"), {"0", "1", "401", "6904", "32768", "65535"}},
        {{"21", "31"}, " km", {"0", "1", "401", "6904", "32768", "65535"}},
        {{"4D", "4E"}, QString::fromUtf8(" 分"), {"0", "1", "401", "6904", "32768", "65535"}},
        {{"22"}, " kPa", {"0", "0.079", "31.679", "545.416", "2588.672", "5177.265"}},
        {{"23"}, " kPa", {"0", "10", "4010", "69040", "327680", "655350"}},
        {{"32"}, " Pa", {"0", "0.25", "100.25", "1726", "-8192", "-0.25"}},
        {{"3C", "3D", "3E", "3F"}, " C",
         {"-40", "-39.9", "0.100000000000001", "650.4", "3236.8", "6513.5"}},
        {{"42"}, " V", {"0", "0.001", "0.401", "6.904", "32.768", "65.535"}},
        {{"43"}, " %",
         {"0", "0.392156862745098", "157.254901960784", "2707.45098039216",
          "12850.1960784314", "25700"}},
        {{"44"}, " ", {"0", "3.05E-05", "0.0122305", "0.210572", "0.999424", "1.9988175"}},
    });
    // Values around zero, where the residue of the subtraction shows: 0187 is 391, and 39.1 - 40
    // reads -0.899999999999999, while 400 gives a plain 0.
    addValueRows({"0187", "0190", "0195"}, {
        {{"3C"}, " C", {"-0.899999999999999", "0", "0.5"}},
    });
    // A last data position of 2: no trim.
    addValueRows({"00", "01", "02", "03", "04", "5A", "64", "7F", "80", "B4", "C8", "FE", "FF"}, {
        {kNarrowBandPids, " V",
         {"0", "0.004", "0.009", "0.015", "0.019", "0.45", "0.499", "0.635", "0.639", "0.9",
          "0.999", "1.27", "1.275"}},
    });
}

void TestDecodeReading::valueTexts()
{
    QFETCH(QString, pid);
    QFETCH(QString, reply);
    QFETCH(QString, unit);
    QFETCH(QString, text);

    const std::optional<PanelReading> reading = decode(pid, reply);
    QVERIFY(reading);
    QCOMPARE(reading->dataCaption, text + unit);
    // The cell is the bare number, which also shows that these readings carry no second log text.
    QCOMPARE(logCell(*reading), text);
    QCOMPARE(chartText(*reading), text);
}

void TestDecodeReading::numericPanel_data()
{
    QTest::addColumn<QString>("pid");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<float>("barMax");
    QTest::addColumn<float>("barValue");

    QTest::newRow("engine speed") << "0C" << "41 0C 1A F8 \r\r>" << "1726 RPM" << "1726" << "1726"
                                  << 16400.0f << 1726.0f;
    // The last token is "F8" with the line end attached; its first two characters alone count.
    QTest::newRow("engine speed, line end stuck to B")
        << "0C" << "41 0C 1A F8\r\r>" << "1726 RPM" << "1726" << "1726" << 16400.0f << 1726.0f;
    // The two blanks in a row leave token 2 empty, so the number is made of 1A alone, which is 26.
    QTest::newRow("empty token 2: AB from token 3 alone")
        << "1F" << "41 1F  1A \r\r>" << QString::fromUtf8("26 秒") << "26" << "26" << 65535.0f << 26.0f;
    // The tokens 1A and F join to 1AF. Three digits are not taken as a number, so the result is 0
    // and not 431.
    QTest::newRow("three joined characters read 0")
        << "1F" << "41 1F 1A F 00 \r\r>" << QString::fromUtf8("0 秒") << "0" << "0" << 65535.0f << 0.0f;
    // Reading a byte stops at the first character that is not a hex digit: 1G counts as 1, and 256
    // + 248 = 504.
    QTest::newRow("1G F8") << "1F" << "41 1F 1G F8 \r\r>" << QString::fromUtf8("504 秒") << "504"
                           << "504" << 65535.0f << 504.0f;
    // With the bad character in front nothing is left of A, so just F8 = 248 remains.
    QTest::newRow("G1 F8") << "1F" << "41 1F G1 F8 \r\r>" << QString::fromUtf8("248 秒") << "248"
                           << "248" << 65535.0f << 248.0f;
    QTest::newRow("count full bar") << "4E" << "41 4E FF FF \r\r>" << QString::fromUtf8("65535 分")
                                    << "65535" << "65535" << 65535.0f << 65535.0f;
    // Signed quarter pascals; the bar still spans the whole range.
    QTest::newRow("vapor pressure 0000: zero, middle of the bar")
        << "32" << "41 32 00 00 \r\r>" << "0 Pa" << "0" << "0" << 16384.0f << 8192.0f;
    // FFF0 is -16 as a signed number, a quarter of which is -4. The bar adds 8192 to keep its
    // value from going below zero, giving 8188.
    QTest::newRow("vapor pressure FFF0: slightly below zero")
        << "32" << "41 32 FF F0 \r\r>" << "-4 Pa" << "-4" << "-4" << 16384.0f << 8188.0f;
    QTest::newRow("vapor pressure 8000: lowest, empty bar")
        << "32" << "41 32 80 00 \r\r>" << "-8192 Pa" << "-8192" << "-8192" << 16384.0f << 0.0f;
    QTest::newRow("vapor pressure 7FFF: highest, bar nearly full")
        << "32" << "41 32 7F FF \r\r>" << "8191.75 Pa" << "8191.75" << "8191.75" << 16384.0f
        << 16383.75f;
    // The bar shows the temperature with the 40 added back, 6513.5 + 40 = 6553.5, against a
    // maximum about ten times as large.
    QTest::newRow("catalyst bar a tenth full")
        << "3F" << "41 3F FF FF \r\r>" << "6513.5 C" << "6513.5" << "6513.5" << 65174.0f << 6553.5f;
    // The unit of this PID is a single blank, so the caption ends in one while the log cell and
    // the chart text do not.
    QTest::newRow("equivalence ratio ends in a blank")
        << "44" << "41 44 00 01 \r\r>" << "3.05E-05 " << "3.05E-05" << "3.05E-05" << 2.0f
        << static_cast<float>(0.0000305);

    // The bar follows the cut value 50 here, while the exact percentage of the next row moves it
    // to 50.196.
    QTest::newRow("whole percent bar") << "11" << "41 11 80 \r\r>" << "50 %" << "50" << "50"
                                       << 100.0f << 50.0f;
    QTest::newRow("exact percent bar") << "2C" << "41 2C 80 \r\r>" << "50.1960784313725 %"
                                       << "50.1960784313725" << "50.1960784313725" << 100.0f
                                       << static_cast<float>(128 * 100 / 255.0);
    // 7Z counts as 7, and 7 * 100 / 255 = 2.745; the row after it cuts the same value to 2.
    QTest::newRow("percent of a 7Z token") << "4C" << "41 4C 7Z \r\r>" << "2.74509803921569 %"
                                           << "2.74509803921569" << "2.74509803921569" << 100.0f
                                           << static_cast<float>(7 * 100 / 255.0);
    QTest::newRow("whole percent of 7Z") << "11" << "41 11 7Z \r\r>" << "2 %" << "2" << "2"
                                         << 100.0f << 2.0f;
    QTest::newRow("only two characters of token 2") << "2F" << "41 2F FF00\r\r>" << "100 %"
                                                    << "100" << "100" << 100.0f << 100.0f;

    // The bar cannot go below zero, so 64 is added: -64 stands at 0 and 63.5 at 127.5 of 128.
    QTest::newRow("timing advance lifted onto the bar")
        << "0E" << "41 0E 00 \r\r>" << "-64 Degree" << "-64" << "-64" << 128.0f << 0.0f;
    QTest::newRow("timing advance nearly full")
        << "0E" << "41 0E FF \r\r>" << "63.5 Degree" << "63.5" << "63.5" << 128.0f << 127.5f;
    QTest::newRow("coolant lifted by 40") << "05" << "41 05 50 \r\r>" << QString::fromUtf8("40 ℃")
                                          << "40" << "40" << 255.0f << 80.0f;
    QTest::newRow("ambient air in plain C") << "46" << "41 46 50 \r\r>" << "40 C" << "40" << "40"
                                            << 255.0f << 80.0f;
    QTest::newRow("fuel pressure full bar") << "0A" << "41 0A FF \r\r>" << "765 kPa" << "765"
                                            << "765" << 765.0f << 765.0f;
    // The bar shows the trim plus 100. With -128 * 0.7812 = -99.9936 it stands at 0.0064, so even
    // the lowest trim is not quite an empty bar.
    QTest::newRow("fuel trim just above an empty bar")
        << "06" << "41 06 00 \r\r>" << "-99.9936 %" << "-99.9936" << "-99.9936" << 200.0f
        << static_cast<float>(-128 * 0.7812 + 100);
    // With two data bytes the trim comes from the second: 90 is 144, and (144 - 128) * 0.7812 =
    // 12.4992. A would have given -0.7812.
    QTest::newRow("fuel trim from B when the position is 3")
        << "07" << "41 07 7F 90 \r\r>" << "12.4992 %" << "12.4992" << "12.4992" << 200.0f
        << static_cast<float>(16 * 0.7812 + 100);
    // The second answer must not be mistaken for a byte B: 7F of the first one counts, (127 - 128)
    // * 0.7812 = -0.7812.
    QTest::newRow("fuel trim from A of the first of two answers")
        << "08" << "41 08 7F \r41 08 90 \r\r>" << "-0.7812 %" << "-0.7812" << "-0.7812" << 200.0f
        << static_cast<float>(-1 * 0.7812 + 100);
    // Unlike the fuel trims, this PID ignores B even when it is there: 80 gives 0, and 90 would
    // have given 12.5.
    QTest::newRow("EGR error always reads A") << "2D" << "41 2D 80 90 \r\r>" << "0 %" << "0"
                                              << "0" << 200.0f << 100.0f;

    // The trim is joined to the caption after an @ and to the log cell after a blank; the chart
    // and the bar take the voltage alone.
    QTest::newRow("narrow band with trim") << "14" << "41 14 5A 80 \r\r>" << "0.45 V @0 %"
                                           << "0.45 0" << "0.45" << 1.275f << 0.45f;
    QTest::newRow("narrow band, B FF is no trim") << "15" << "41 15 5A FF" << "0.45 V" << "0.45"
                                                  << "0.45" << 1.275f << 0.45f;
    QTest::newRow("narrow band full bar") << "1B" << "41 1B FF 80 \r\r>" << "1.275 V @0 %"
                                          << "1.275 0" << "1.275" << 1.275f << 1.275f;
    // Token 3 is the 7F of the first answer, so its trim is shown. The 80 80 of the second answer
    // plays no part.
    QTest::newRow("narrow band, several answers: B of token 3")
        << "19" << "41 19 00 7F \r41 19 80 80 \r\r>" << "0 V @-0.7812 %" << "0 -0.7812" << "0"
        << 1.275f << 0.0f;
    // ZZ reads as 0 and not as a missing trim, so it gives the lowest value, -128 * 0.7812 =
    // -99.9936. FF is what leaves the trim out.
    QTest::newRow("narrow band, B not a hex byte")
        << "16" << "41 16 5A ZZ 41 \r\r>" << "0.45 V @-99.9936 %" << "0.45 -99.9936" << "0.45"
        << 1.275f << 0.45f;

    // The first two bytes give the ratio, 32768 * 0.0000305 = 0.999424, and the last two the
    // voltage, 65535 * 0.000122 = 7.99527. The chart and the bar follow the ratio.
    QTest::newRow("wide-range voltage") << "24" << "41 24 80 00 FF FF"
                                        << QString::fromUtf8("λ=0.999424,7.99527 V")
                                        << "0.999424 7.99527" << "0.999424" << 2.0f
                                        << static_cast<float>(0.999424);
    // The current is centred on zero by taking off 128: 4000 is 16384, and 16384 * 0.00391 - 128 =
    // -63.93856.
    QTest::newRow("wide-range current") << "3B" << "41 3B 80 00 40 00 \r\r>"
                                        << QString::fromUtf8("λ=0.999424,-63.93856 mA")
                                        << "0.999424 -63.93856" << "0.999424" << 2.0f
                                        << static_cast<float>(0.999424);
    QTest::newRow("wide-range voltage zero") << "2B" << "41 2B 00 00 00 00 \r\r>"
                                             << QString::fromUtf8("λ=0,0 V") << "0 0" << "0"
                                             << 2.0f << 0.0f;
    QTest::newRow("wide-range current zero") << "34" << "41 34 00 00 00 00 \r\r>"
                                             << QString::fromUtf8("λ=0,-128 mA") << "0 -128" << "0"
                                             << 2.0f << 0.0f;
    QTest::newRow("wide-range largest") << "38" << "41 38 FF FF FF FF \r\r>"
                                        << QString::fromUtf8("λ=1.9988175,128.24185 mA")
                                        << "1.9988175 128.24185" << "1.9988175" << 2.0f
                                        << static_cast<float>(1.9988175);
    // 8000 lies just above the zero of the current: 32768 * 0.00391 - 128 leaves 0.12288 and a
    // residue in the last digits, which the text keeps.
    QTest::newRow("wide-range exponent form and residue")
        << "35" << "41 35 00 01 80 00 \r\r>"
        << QString::fromUtf8("λ=3.05E-05,0.122880000000009 mA") << "3.05E-05 0.122880000000009"
        << "3.05E-05" << 2.0f << static_cast<float>(0.0000305);
    // The second part needs both C and D. With C alone it is left out of the caption and of the
    // log cell, and the ratio still counts as a reading.
    QTest::newRow("wide-range without C and D (position 4)")
        << "29" << "41 29 80 00 FF \r\r>" << QString::fromUtf8("λ=0.999424") << "0.999424"
        << "0.999424" << 2.0f << static_cast<float>(0.999424);
    QTest::newRow("wide-range without C and D (position 3)")
        << "3A" << "41 3A 80 00 \r\r>" << QString::fromUtf8("λ=0.999424") << "0.999424"
        << "0.999424" << 2.0f << static_cast<float>(0.999424);
}

void TestDecodeReading::numericPanel()
{
    QFETCH(QString, pid);
    QFETCH(QString, reply);
    QFETCH(float, barMax);
    QFETCH(float, barValue);

    const std::optional<PanelReading> reading = decode(pid, reply);
    QVERIFY(reading);
    QVERIFY(reading->numeric);
    QVERIFY(reading->barVisible);
    // The extra label is kept for the fuel system status, so a numeric reading must leave it
    // hidden.
    QVERIFY(!reading->suppVisible);
    QTEST(reading->dataCaption, "caption");
    QTEST(logCell(*reading), "cell");
    QTEST(chartText(*reading), "chart");
    // The bar's range and value are singles; compare them exactly.
    QVERIFY2(reading->barMax == barMax, qPrintable(QString::number(reading->barMax, 'g', 9)));
    QVERIFY2(reading->barValue == barValue, qPrintable(QString::number(reading->barValue, 'g', 9)));
}

void TestDecodeReading::statusReadings_data()
{
    QTest::addColumn<QString>("pid");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("suppVisible");
    QTest::addColumn<QString>("suppCaption");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("cell");

    // System 1 goes to the extra label and system 2 to the main caption, while the log cell joins
    // both texts without the prefixes.
    QTest::newRow("both systems") << "03" << "41 03 02 00 \r\r>" << true << "System1:closed loop"
                                  << "System2:unused" << "closed loop unused";
    // Without a second byte the text of system 2 is empty but still joined to the cell, which
    // leaves the blank at its end.
    QTest::newRow("system 1 only: cell ends in a blank")
        << "03" << "41 03 01 \r\r>" << true << "System1:open loop" << "System2:" << "open loop ";
    // System 2 is read just when the last data position is 3. One token more and it stays empty,
    // although its byte 00 is there.
    QTest::newRow("position 4: system 2 not read")
        << "03" << "41 03 02 00 00 \r\r>" << true << "System1:closed loop" << "System2:"
        << "closed loop ";
    QTest::newRow("O2 sensor fault") << "03" << "41 03 02 10 \r\r>" << true << "System1:closed loop"
                                     << "System2:closed loop, O2 sensor fault"
                                     << "closed loop closed loop, O2 sensor fault";
    QTest::newRow("unknown system 2") << "03" << "41 03 02 03 \r\r>" << true
                                      << "System1:closed loop" << "System2:unknown 0x03"
                                      << "closed loop unknown 0x03";
    QTest::newRow("no blank before the line end") << "03" << "41 03 02\r\r>" << true
                                                  << "System1:closed loop" << "System2:"
                                                  << "closed loop ";
    QTest::newRow("system 1 by its first two characters")
        << "03" << "41 03 0200 \r\r>" << true << "System1:closed loop" << "System2:"
        << "closed loop ";
    QTest::newRow("OBD standard") << "1C" << "41 1C 0A \r\r>" << false << "" << "JOBD (Japan)"
                                  << "JOBD (Japan)";
    // The code is looked up as text and case matters, so 0a misses the entry for 0A. The unknown
    // text repeats the code as it was received.
    QTest::newRow("OBD standard in lower case is unknown")
        << "1C" << "41 1C 0a \r\r>" << false << "" << "unknown 0x0a" << "unknown 0x0a";
    QTest::newRow("OBD standard outside the table")
        << "1C" << "41 1C 11 \r\r>" << false << "" << "unknown 0x11" << "unknown 0x11";
}

void TestDecodeReading::statusReadings()
{
    QFETCH(QString, pid);
    QFETCH(QString, reply);
    QFETCH(bool, suppVisible);

    const std::optional<PanelReading> reading = decode(pid, reply);
    QVERIFY(reading);
    QVERIFY(!reading->numeric);
    QVERIFY(!reading->barVisible);
    QCOMPARE(reading->suppVisible, suppVisible);
    // The text of the extra label does not matter while the label is hidden, so rows without it
    // leave the column empty and it is not compared.
    if (suppVisible)
        QTEST(reading->suppCaption, "suppCaption");
    QTEST(reading->dataCaption, "caption");
    QTEST(logCell(*reading), "cell");
    QVERIFY(!reading->chartValue);
}

// The log cell a reply gives, or none (a null text) when it is a failed reading.
void TestDecodeReading::onlyAnAnswerToThePidIsAReading_data()
{
    QTest::addColumn<QString>("pid");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("cell");
    // Left null on purpose: the test tells a failed reading by isNull(), which an empty but
    // non-null text would not pass.
    const QString failed;

    QTest::newRow("answer") << "0D" << "41 0D 3C \r\r>" << "60";
    // The answer may be in lower case, although the PID that is asked for may not, as
    // noReading_data shows.
    QTest::newRow("answer in lower case") << "0D" << "41 0d 3c\r\r>" << "60";
    QTest::newRow("searching first") << "0D" << "SEARCHING...\r41 0D 3C \r\r>" << "60";
    QTest::newRow("bus init first") << "0D" << "BUS INIT: ...OK\r41 0D 3C \r\r>" << "60";
    QTest::newRow("blank before the answer") << "0D" << "\r 41 0D 3C \r\r>" << "60";
    QTest::newRow("several control units: the first answer")
        << "0C" << "41 0C 1A F8 \r41 0C 00 00 \r\r>" << "1726";
    // The answer to 0C is passed over rather than ending the search, and 80 from the right one
    // gives 50.
    QTest::newRow("late answer to another PID before the answer")
        << "04" << "41 0C 1A F8 \r41 04 80 \r\r>" << "50";

    QTest::newRow("NO DATA") << "0D" << "NO DATA\r\r>" << failed;
    QTest::newRow("UNABLE TO CONNECT: no speed")
        << "0D" << "SEARCHING...\rUNABLE TO CONNECT\r\r>" << failed;
    // Characters that are not hex read as 0, which for this PID would show a believable -64
    // Degree; for speed it would be 0 km/h. The message must fail as a whole instead.
    QTest::newRow("UNABLE TO CONNECT: no timing advance")
        << "0E" << "SEARCHING...\rUNABLE TO CONNECT\r\r>" << failed;
    QTest::newRow("CAN ERROR") << "0D" << "CAN ERROR\r\r>" << failed;
    QTest::newRow("BUS INIT: ...ERROR") << "0D" << "BUS INIT: ...ERROR\r\r>" << failed;
    QTest::newRow("STOPPED") << "0D" << "STOPPED\r\r>" << failed;
    QTest::newRow("BUFFER FULL") << "0D" << "BUFFER FULL\r\r>" << failed;
    QTest::newRow("?") << "0D" << "?\r\r>" << failed;
    // Taken by position alone, the 12 would pass for 18 kPa, so the first two tokens must match
    // the answer that was asked for.
    QTest::newRow("negative response") << "0B" << "7F 01 12 \r\r>" << failed;
    // Without a check of the PID, 1A would come out as a load of 10 %.
    QTest::newRow("answer to another PID") << "04" << "41 0C 1A F8 \r\r>" << failed;
    QTest::newRow("ComPort Timeout") << "0D" << "ComPort Timeout" << failed;
    QTest::newRow("empty reply") << "0D" << "" << failed;
}

void TestDecodeReading::onlyAnAnswerToThePidIsAReading()
{
    QFETCH(QString, pid);
    QFETCH(QString, reply);
    QFETCH(QString, cell);
    const std::optional<PanelReading> reading = decode(pid, reply);
    // Checked for failed rows too, so an error text that decodes to some value fails the test.
    QCOMPARE(reading.has_value(), !cell.isNull());
    if (reading)
        QCOMPARE(logCell(*reading), cell);
}

void TestDecodeReading::noReading_data()
{
    QTest::addColumn<QString>("pid");
    QTest::addColumn<QString>("reply");
    QTest::newRow("status reading without data") << "03" << "41 03\r\r>";
    // A byte B that is missing is not taken as 0: half a number gives no reading, not an engine
    // speed of 1152.
    QTest::newRow("two-byte reading with one byte") << "0C" << "41 0C 12 \r\r>";
    QTest::newRow("two-byte reading, line end stuck to the byte") << "43" << "41 43 12\r\r>";
    QTest::newRow("wide-range without B") << "24" << "41 24 80 \r\r>";
    QTest::newRow("PID in lower case") << "0c" << "41 0C 1A F8 \r\r>";
    // The reply is a proper answer to the PID, so it is the lack of a decoder that must give no
    // reading.
    QTest::newRow("PID without a decoder") << "01" << "41 01 83 07 65 04 \r\r>";
}

void TestDecodeReading::noReading()
{
    QFETCH(QString, pid);
    QFETCH(QString, reply);
    QVERIFY(!decode(pid, reply));
}

// A last data position that promises more tokens than there are is a failed reading, not
// a crash.
void TestDecodeReading::tokenBeyondTheReplyIsNoReading()
{
    // Positions count from 0, so position 2 asks for a third token where the list has two.
    // DecodeReading is called directly, because here the position has to disagree with the list.
    QVERIFY(!DecodeReading("0D", {"41", "0D"}, 2, QLocale::c()));
    QVERIFY(!DecodeReading("0C", {"41", "0C", "1A"}, 3, QLocale::c()));
    QVERIFY(!DecodeReading("03", {"41", "03", "02"}, 3, QLocale::c()));
    QVERIFY(!DecodeReading("1C", {"41"}, 2, QLocale::c()));
}

void TestDecodeReading::everyCatalogueSensorHasADecoder()
{
    const SensorCatalogue catalogue;
    for (int i = 0; i < catalogue.count(); ++i) {
        // Four data bytes are enough for the longest form, so the one reply serves PIDs that read
        // one, two or four bytes. A sensor added to the catalogue without a decoder fails here,
        // and the message names its PID.
        const QString pid = catalogue.strSensorPid(i);
        QVERIFY2(decode(pid, QStringLiteral("41 %1 80 00 80 00 \r\r>").arg(pid)), qPrintable(pid));
    }
}

void TestDecodeReading::decimalSeparatorOfTheLocale()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const std::optional<PanelReading> wide = decode("24", "41 24 80 00 FF FF", german);
    QVERIFY(wide);
    // Both numbers take the decimal comma, but the comma between them is part of the caption and
    // stays, so the text holds three commas. The log cell separates the two with a blank.
    QCOMPARE(wide->dataCaption, QString::fromUtf8("λ=0,999424,7,99527 V"));
    QCOMPARE(logCell(*wide), QStringLiteral("0,999424 7,99527"));

    const std::optional<PanelReading> trim = decode("06", "41 06 7F 90 \r\r>", german);
    QVERIFY(trim);
    QCOMPARE(trim->dataCaption, QStringLiteral("12,4992 %"));
}

// Decoding needs no widgets, so the test runs without a GUI application and without a display.
QTEST_GUILESS_MAIN(TestDecodeReading)
#include "test_decode_reading.moc"
