/*
 * Checks how a rate per second comes from two successive times of day in seconds, and how it turns
 * into text with one decimal. The data functions fill the rows that the test of the same name runs
 * through. An UpdateRate remembers the last time and rate between calls of next, so each test
 * builds its own.
 */
#include "live_data/core/UpdateRate.h"

#include <QtTest>

class TestUpdateRate : public QObject
{
    Q_OBJECT

private slots:
    void betweenTwoPasses_data();
    void betweenTwoPasses();
    void firstPassMeasuresFromMidnight();
    void noTimePassedRepeatsTheLastRate();
    void text_data();
    void text();
};

void TestUpdateRate::betweenTwoPasses_data()
{
    QTest::addColumn<float>("previous");
    QTest::addColumn<float>("now");
    QTest::addColumn<QString>("text");
    QTest::newRow("quarter second") << 36000.0f << 36000.25f << "4.0";
    // Here 1 / 0.3 is 3.33, cut to one decimal.
    QTest::newRow("0.3 seconds") << 36000.0f << 36000.3f << "3.3";
    QTest::newRow("two seconds") << 100.0f << 102.0f << "0.5";
    // 0.25 - 86399.75 is negative; with the 86400 seconds of a day added it is 0.5 s, so 2.0.
    QTest::newRow("across midnight") << 86399.75f << 0.25f << "2.0";
}

void TestUpdateRate::betweenTwoPasses()
{
    QFETCH(float, previous);
    QFETCH(float, now);
    UpdateRate rate;
    // This call only sets the starting time, so its result is dropped.
    rate.next(previous);
    QTEST(UpdateRate::Text(rate.next(now), QLocale::c()), "text");
}

void TestUpdateRate::firstPassMeasuresFromMidnight()
{
    UpdateRate rate;
    // With no earlier time the interval is all 43200 seconds since midnight, and 1 / 43200 rounds
    // to 0.0.
    QCOMPARE(UpdateRate::Text(rate.next(43200.0f), QLocale::c()), QStringLiteral("0.0"));
}

void TestUpdateRate::noTimePassedRepeatsTheLastRate()
{
    UpdateRate rate;
    rate.next(100.0f);
    QCOMPARE(rate.next(100.5f), 2.0f);
    // A zero interval has no rate of its own, so 2.0 comes back again. The next step is then
    // measured from 100.5: 0.25 s gives 4.0.
    QCOMPARE(rate.next(100.5f), 2.0f);
    QCOMPARE(rate.next(100.75f), 4.0f);
}

void TestUpdateRate::text_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 4.0f << "C" << "4.0";
    QTest::newRow("thirds") << 3.333333f << "C" << "3.3";
    // Widened to a double these read 3.3499999 and 1.0499999.
    QTest::newRow("half as the single reads, 3.35") << 3.35f << "C" << "3.4";
    QTest::newRow("half as the single reads, 1.05") << 1.05f << "C" << "1.1";
    QTest::newRow("below one") << 0.04f << "C" << "0.0";
    QTest::newRow("decimal comma") << 4.0f << "de_DE" << "4,0";
}

void TestUpdateRate::text()
{
    QFETCH(float, rate);
    QFETCH(QString, locale);
    QTEST(UpdateRate::Text(rate, QLocale(locale)), "text");
}

QTEST_GUILESS_MAIN(TestUpdateRate)
#include "test_update_rate.moc"
