#pragma once

#include <QLocale>
#include <QString>

// Polling passes per second, from the time of day at the end of each pass (seconds since
// midnight, single precision, as the clock has always been read here). The first pass after
// the program starts measures from midnight and so shows a rate near 0; the first pass after
// a Stop and a new Start counts the pause.
class UpdateRate
{
public:
    // 1 / (now - the previous pass's time); now becomes the previous time.
    // A pass that spans midnight adds the day that the clock started again from. A pass that
    // ended within the clock's resolution (no time passed) repeats the last rate instead of
    // dividing by zero, so the display stays finite and the next pass measures again.
    float next(float nowSecondsSinceMidnight);

    // The rate as the "#0.0" pattern shows it, rounded as the single reads (7 digits):
    // widened to a double, 3.35f would read 3.3499999 and show "3.3".
    static QString Text(float rate, const QLocale& locale = QLocale::system());

private:
    float sngLastTick = 0;
    float m_lastRate = 0;
};
