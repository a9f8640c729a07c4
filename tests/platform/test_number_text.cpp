/*
 * Pins down the exact text that numbers, times and file stamps turn into, mostly as tables of a
 * value and its expected string. General numbers switch between positional and exponent form by
 * size, while the fixed formats keep a set number of decimals. The locale is passed in for
 * fractional values, so the tables use the C locale and one case repeats a few values with a
 * decimal comma. The log stamp case joins two of the formatters, the clock and the padded seconds.
 */
#include "platform/core/NumberText.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void wholeNumbers_data();
    void wholeNumbers();
    void doubles_data();
    void doubles();
    void singles_data();
    void singles();
    void notFinite();
    void commaLocale();
    void fixed1_data();
    void fixed1();
    void seconds_data();
    void seconds();
    void clock_data();
    void clock();
    void logTimeStamp();
    void fileStamp();

private:
    // Passed explicitly so that the expected decimal point does not depend on the locale of the
    // machine.
    const QLocale c_{QLocale::c()};
};

void TestNumberText::wholeNumbers_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("negative") << qint64(-8192) << "-8192";
    QTest::newRow("no grouping") << qint64(655350) << "655350";
    // The lowest 64-bit value has no positive counterpart, so code that negates first and then
    // prints the digits would overflow here.
    QTest::newRow("64-bit") << std::numeric_limits<qint64>::min() << "-9223372036854775808";
}

void TestNumberText::wholeNumbers()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText(value), text);
    // The int overload is checked with the same text wherever the value fits; the 64-bit row is
    // left out because the cast would change it.
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        QCOMPARE(NumberText(static_cast<int>(value)), text);
}

void TestNumberText::doubles_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Readings as the decoders compute them.
    QTest::newRow("whole double") << 50.0 << "50";
    QTest::newRow("half") << 0.5 << "0.5";
    // Doubles show at most 15 significant digits: 50.19607843137254... is rounded to
    // 50.1960784313725, and trailing zeros are dropped, as the row for 50 shows.
    QTest::newRow("percent 80") << 128 * 100 / 255.0 << "50.1960784313725";
    QTest::newRow("percent 01") << 1 * 100 / 255.0 << "0.392156862745098";
    QTest::newRow("percent 55") << 85 * 100 / 255.0 << "33.3333333333333";
    QTest::newRow("percent FE") << 254 * 100 / 255.0 << "99.6078431372549";
    QTest::newRow("percent 07") << 7 * 100 / 255.0 << "2.74509803921569";
    QTest::newRow("trim 00") << (0 - 128) * 0.7812 << "-99.9936";
    QTest::newRow("trim FE") << (254 - 128) * 0.7812 << "98.4312";
    QTest::newRow("ratio 8000") << 32768 * 0.0000305 << "0.999424";
    QTest::newRow("ratio FFFF") << 65535 * 0.0000305 << "1.9988175";
    QTest::newRow("ratio 0001") << 1 * 0.0000305 << "3.05E-05";
    QTest::newRow("voltage FFFF") << 65535 * 0.000122 << "7.99527";
    QTest::newRow("current 4000") << 16384 * 0.00391 - 128 << "-63.93856";
    QTest::newRow("current FFFF") << 65535 * 0.00391 - 128 << "128.24185";
    // The exact result would be 0.12288. Subtracting 128 from 128.12288 uses up the leading
    // digits, so the binary rounding error moves into the 15 that are shown, and the text keeps
    // it.
    QTest::newRow("current residue") << 32768 * 0.00391 - 128 << "0.122880000000009";
    QTest::newRow("catalyst 0191") << 401 / 10.0 - 40 << "0.100000000000001";
    QTest::newRow("catalyst 0187") << 391 / 10.0 - 40 << "-0.899999999999999";
    QTest::newRow("catalyst 0195") << 405 / 10.0 - 40 << "0.5";
    QTest::newRow("large exponent") << 1.5e16 << "1.5E+16";
    // Where the exponent form begins.
    QTest::newRow("1E-04 positional") << 0.0001 << "0.0001";
    QTest::newRow("1E-05 exponent") << 0.00001 << "1E-05";
    QTest::newRow("15 digits positional") << 123456789012345.0 << "123456789012345";
    QTest::newRow("1E+15 exponent") << 1e15 << "1E+15";
    // The form is chosen after rounding to 15 digits: this value becomes 1000000000000000, which
    // has 16 digits and so takes the exponent.
    QTest::newRow("rounds up into exponent form") << 999999999999999.9 << "1E+15";
    QTest::newRow("rounds up out of exponent form") << 0.000099999999999999999 << "0.0001";
    QTest::newRow("three-digit exponent") << -2.5e-100 << "-2.5E-100";
    QTest::newRow("negative zero") << -0.0 << "0";
}

void TestNumberText::doubles()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText(value, c_), text);
}

void TestNumberText::singles_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    // Single precision shows at most 7 significant digits. Widening the value to double first
    // would bring out the digits of its binary error.
    QTest::newRow("update rate") << 1 / 0.3f << "3.333333";
    QTest::newRow("four per second") << 1 / 0.25f << "4";
    QTest::newRow("voltage") << 1.275f << "1.275";
    QTest::newRow("7 digits positional") << 1234567.0f << "1234567";
    QTest::newRow("1E+07 exponent") << 1e7f << "1E+07";
    QTest::newRow("small") << 0.00001f << "1E-05";
    QTest::newRow("negative zero") << -0.0f << "0";
}

void TestNumberText::singles()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(NumberTextSingle(value, c_), text);
}

void TestNumberText::notFinite()
{
    const double inf = std::numeric_limits<double>::infinity();
    QCOMPARE(NumberText(inf, c_), QStringLiteral("Infinity"));
    QCOMPARE(NumberText(-inf, c_), QStringLiteral("-Infinity"));
    QCOMPARE(NumberText(std::nan(""), c_), QStringLiteral("NaN"));
    QCOMPARE(NumberTextSingle(1 / 0.0f, c_), QStringLiteral("Infinity"));
    // The fixed formats use the same words for values that are not finite, without padding or
    // decimals.
    QCOMPARE(FormatFixed1(inf, c_), QStringLiteral("Infinity"));
    QCOMPARE(FormatSeconds00000_00(std::nan(""), c_), QStringLiteral("NaN"));
}

void TestNumberText::commaLocale()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QCOMPARE(NumberText(0.5, german), QStringLiteral("0,5"));
    QCOMPARE(NumberText(1 * 0.0000305, german), QStringLiteral("3,05E-05"));
    // The locale changes only the decimal sign; the thousands are not grouped, so this is not
    // "655.350".
    QCOMPARE(NumberText(655350.0, german), QStringLiteral("655350"));
    QCOMPARE(NumberTextSingle(1 / 0.3f, german), QStringLiteral("3,333333"));
    QCOMPARE(FormatFixed1(4, german), QStringLiteral("4,0"));
    QCOMPARE(FormatSeconds00000_00(7.3, german), QStringLiteral("00007,30"));
}

void TestNumberText::fixed1_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 4.0 << "4.0";
    QTest::newRow("update rate") << double(1 / 0.3f) << "3.3";
    QTest::newRow("zero") << 0.0 << "0.0";
    QTest::newRow("leading zero") << 0.44 << "0.4";
    // 0.25 is exact in binary, so this is a true tie; rounding half to even would give 0.2.
    QTest::newRow("exact half up") << 0.25 << "0.3";
    // The nearest double to 0.35 lies slightly below it, so rounding the binary value would give
    // 0.3. The expected 0.4 follows the decimal digits as they are read.
    QTest::newRow("half as it reads") << 0.35 << "0.4";
    QTest::newRow("half as it reads, larger") << 123.45 << "123.5";
    QTest::newRow("negative half away from zero") << -2.25 << "-2.3";
    QTest::newRow("carry into new digit") << 9.96 << "10.0";
    QTest::newRow("below the shown digits") << 0.04 << "0.0";
    QTest::newRow("rounds up from hundredths") << 0.05 << "0.1";
    // The sign is decided after rounding, so a value that shows as zero carries no minus.
    QTest::newRow("tiny negative shows no sign") << -1.157e-5 << "0.0";
    // Larger than a 64-bit integer can hold, so scaling by ten and converting to an integer would
    // overflow.
    QTest::newRow("large") << 1e20 << "100000000000000000000.0";
}

void TestNumberText::fixed1()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatFixed1(value, c_), text);
}

void TestNumberText::seconds_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("padded") << 7.3 << "00007.30";
    // Near 32707 neighbouring floats are about 0.002 apart, fine enough for the hundredths: the
    // stored 32707.3008 still shows as .30.
    QTest::newRow("morning, single precision") << double(32707.3f) << "32707.30";
    QTest::newRow("last hundredth of the day") << 86399.99 << "86399.99";
    QTest::newRow("half hundredth") << 0.005 << "00000.01";
    QTest::newRow("zero") << 0.0 << "00000.00";
}

void TestNumberText::seconds()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatSeconds00000_00(value, c_), text);
}

void TestNumberText::clock_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight") << QTime(0, 0) << "00:00:00";
    QTest::newRow("morning") << QTime(9, 5, 7, 300) << "09:05:07";
    // Milliseconds are cut off, not rounded; rounding up would carry into the next day.
    QTest::newRow("evening") << QTime(23, 59, 59, 999) << "23:59:59";
    QTest::newRow("invalid") << QTime() << "";
}

void TestNumberText::clock()
{
    QFETCH(QTime, time);
    QFETCH(QString, text);
    QCOMPARE(FormatClock(time), text);
}

// The log's time stamp: the clock followed by the hundredths of the seconds since
// midnight, which the program keeps in single precision.
void TestNumberText::logTimeStamp()
{
    const QTime time(9, 5, 7, 300);
    const float secondsSinceMidnight = time.msecsSinceStartOfDay() / 1000.0f;
    // 09:05:07.300 is 32400 + 300 + 7.3 = 32707.3 seconds, formatted as "32707.30"; its last three
    // characters, ".30", complete the clock text.
    const QString stamp = FormatClock(time) + FormatSeconds00000_00(secondsSinceMidnight, c_).right(3);
    QCOMPARE(stamp, QStringLiteral("09:05:07.30"));
}

void TestNumberText::fileStamp()
{
    // Underscores stand where the clock has colons, which Windows does not allow in file names.
    QCOMPARE(FormatFileStamp(QDateTime(QDate(2016, 10, 25), QTime(14, 3, 9))) + ".log",
             QStringLiteral("2016-10-25 14_03_09.log"));
    QCOMPARE(FormatFileStamp(QDateTime(QDate(2024, 1, 2), QTime(0, 0, 5, 999))),
             QStringLiteral("2024-01-02 00_00_05"));
    QCOMPARE(FormatFileStamp(QDateTime()), QString());
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "test_number_text.moc"
