/*
 * Turns numbers into text in two stages: the C library rounds the value to a digit limit, the
 * result is held as decimal digits plus an exponent, and those digits are then laid out with the
 * locale's separator. General text picks the plain or the exponent layout by the rounded exponent;
 * the fixed patterns round a second time, on the decimal digits, and stay plain. Values that are
 * not finite must be turned away first, because the parsing step scans for an exponent letter.
 * Whole numbers, clock times and file stamps skip these stages and use no locale.
 */
#include "platform/core/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const int kDoubleDigits = 15;
const int kSingleDigits = 7;

// A decimal number d1.d2d3... x 10^exponent with its trailing zeros dropped;
// zero has no digits.
struct Decimal
{
    bool negative = false;
    // digits[i] stands for 10^(exponent - i): 0.0305 is "305" with exponent -2.
    QByteArray digits;
    int exponent = 0;
};

void dropTrailingZeros(Decimal& d)
{
    while (d.digits.endsWith('0'))
        d.digits.chop(1);
    // Clearing the sign here is what makes -0.0, or -0.04 rounded to one fraction digit, print
    // without a minus.
    if (d.digits.isEmpty()) {
        d.negative = false;
        d.exponent = 0;
    }
}

// The C library's conversion is correctly rounded, and its exponent is the one after
// rounding (9.9999999999999999 gives 1E+01). Its decimal point follows the C locale the
// application set, so only the digits are taken from it.
Decimal toDecimal(double value, int significantDigits)
{
    char buffer[64];
    // The format puts one digit before the point, so the precision is one less than the digit
    // limit.
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
    Decimal d;
    d.negative = std::signbit(value);
    const char* c = buffer;
    for (; *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9')
            d.digits += *c;
    }
    d.exponent = std::atoi(c + 1);
    dropTrailingZeros(d);
    return d;
}

// Halves away from zero, on the decimal digits.
void roundToFraction(Decimal& d, int fractionDigits)
{
    // The count of leading digits that survive: 12.345 with two fraction digits keeps 4, and the
    // dropped 5 lifts 1234 to 1235.
    const qsizetype keep = qsizetype(d.exponent) + 1 + fractionDigits;
    if (keep >= d.digits.size())
        return;
    // Below zero the value is under a tenth of the last kept place and cannot round up. At exactly
    // zero it still can: 0.06 to one digit becomes 0.1.
    if (keep < 0) {
        d.digits.clear();
        dropTrailingZeros(d);
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.truncate(keep);
    if (up) {
        qsizetype i = d.digits.size() - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // The carry ran through every kept digit, or none was kept: 9.96 to one digit goes
            // from "99" to "100" with exponent 1, giving 10.0.
            d.digits.prepend('1');
            ++d.exponent;
        }
    }
    dropTrailingZeros(d);
}

// Positions outside the stored digits read as zero, which supplies both leading and trailing
// padding.
QChar digitAtPower(const Decimal& d, int power)
{
    const qsizetype index = qsizetype(d.exponent) - power;
    return (index >= 0 && index < d.digits.size()) ? QLatin1Char(d.digits[index])
                                                   : QLatin1Char('0');
}

QString positional(const Decimal& d, int integerDigits, int fractionDigits,
                   const QString& separator)
{
    QString text = d.negative ? QStringLiteral("-") : QString();
    for (int power = integerDigits - 1; power >= 0; --power)
        text += digitAtPower(d, power);
    if (fractionDigits > 0)
        text += separator;
    for (int power = -1; power >= -fractionDigits; --power)
        text += digitAtPower(d, power);
    return text;
}

// Needs a nonzero value, since the first digit is read unchecked.
QString exponentForm(const Decimal& d, const QString& separator)
{
    QString text = d.negative ? QStringLiteral("-") : QString();
    text += QLatin1Char(d.digits[0]);
    if (d.digits.size() > 1)
        text += separator + QString::fromLatin1(d.digits.mid(1));
    text += d.exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    text += QStringLiteral("%1").arg(std::abs(d.exponent), 2, 10, QLatin1Char('0'));
    return text;
}

QString notFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

QString generalText(double value, int significantDigits, const QLocale& locale)
{
    if (!std::isfinite(value))
        return notFinite(value);
    const Decimal d = toDecimal(value, significantDigits);
    const QString separator = locale.decimalPoint();
    if (!d.digits.isEmpty() && (d.exponent < -4 || d.exponent >= significantDigits))
        return exponentForm(d, separator);
    const int integerDigits = qMax(d.exponent + 1, 1);
    // 1234.5 has 5 digits and exponent 3, so one fraction digit; 1500 gives a negative count,
    // raised to 0.
    const int fractionDigits = qMax(0, int(d.digits.size()) - 1 - d.exponent);
    return positional(d, integerDigits, fractionDigits, separator);
}

QString fixedText(double value, int minIntegerDigits, int fractionDigits, const QLocale& locale)
{
    if (!std::isfinite(value))
        return notFinite(value);
    Decimal d = toDecimal(value, kDoubleDigits);
    roundToFraction(d, fractionDigits);
    // Taken after rounding, which can add a digit: 99999.996 with two fraction digits becomes
    // 100000.00.
    const int integerDigits = qMax(d.exponent + 1, minIntegerDigits);
    return positional(d, integerDigits, fractionDigits, locale.decimalPoint());
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString NumberText(qint64 whole)
{
    return QString::number(whole);
}

QString NumberText(double value, const QLocale& locale)
{
    return generalText(value, kDoubleDigits, locale);
}

QString NumberTextSingle(float value, const QLocale& locale)
{
    return generalText(static_cast<double>(value), kSingleDigits, locale);
}

QString FormatFixed1(double value, const QLocale& locale)
{
    return fixedText(value, 1, 1, locale);
}

QString FormatSeconds00000_00(double seconds, const QLocale& locale)
{
    return fixedText(seconds, 5, 2, locale);
}

QString FormatClock(const QTime& time)
{
    if (!time.isValid())
        return QString();
    return twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute())
           + QLatin1Char(':') + twoDigits(time.second());
}

QString FormatFileStamp(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return QString();
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    // The year fills %1 first; the second call then fills the five remaining markers together.
    return QStringLiteral("%1-%2-%3 %4_%5_%6")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(twoDigits(date.month()), twoDigits(date.day()), twoDigits(time.hour()),
             twoDigits(time.minute()), twoDigits(time.second()));
}
