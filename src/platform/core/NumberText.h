#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

// The program's one conversion of numbers to text for captions, log cells and labels, and
// the fixed patterns it formats numbers and times with.
//
// Doubles show at most 15 significant digits and singles at most 7, rounded to nearest,
// without trailing zeros or a trailing decimal separator. The exponent form ("3.05E-05",
// "1.5E+16": mantissa, "E", sign, at least two digits) is used when the decimal exponent of
// the rounded value is below -4 or not below the digit limit. The decimal separator is the
// locale's; no grouping and no other decoration is added. Values that are not finite
// show as "Infinity", "-Infinity" and "NaN", so that they stand out instead of passing
// for a reading.

QString NumberText(qint64 whole);
inline QString NumberText(int whole)
{
    return NumberText(static_cast<qint64>(whole));
}
QString NumberText(double value, const QLocale& locale = QLocale::system());
// A single must not be widened to a double by accident: it would show 15 digits of
// binary residue ("3.33333325386047"). Use NumberTextSingle.
QString NumberText(float value, const QLocale& locale = QLocale::system()) = delete;
QString NumberTextSingle(float value, const QLocale& locale = QLocale::system());

// The fixed patterns round halves away from zero. They round the value as it reads with
// 15 significant digits, not its exact binary value, so 0.35 (stored as
// 0.34999999999999997...) gives "0.4", as a user reading the value expects. A result
// that rounds to zero shows no minus sign.

// "#0.0": at least one digit before the separator, exactly one after it.
QString FormatFixed1(double value, const QLocale& locale = QLocale::system());
// "00000.00": at least five digits before the separator, exactly two after it.
QString FormatSeconds00000_00(double seconds, const QLocale& locale = QLocale::system());
// "hh:mm:ss", hours 00 to 23; "" for an invalid time.
QString FormatClock(const QTime& time);
// "yyyy-mm-dd hh_mm_ss", hours 00 to 23, as log file names use it; "" for an invalid value.
QString FormatFileStamp(const QDateTime& dateTime);
