#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

// A decoded quantity together with the numeric type its text is made from: a 32-bit whole
// number shows its digits, a double at most 15 significant digits. A double that holds a
// whole number (the rounded-down readings) stays a double.
class ReadingNumber
{
public:
    static ReadingNumber Whole(qint32 value);
    static ReadingNumber Double(double value);

    double value() const;
    QString text(const QLocale& locale) const;

private:
    ReadingNumber(double value, bool whole);

    // A 32-bit whole number is exact in a double.
    double m_value;
    bool m_whole;
};
