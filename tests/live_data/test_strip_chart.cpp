// The strip chart: heights by PID, the advance of x once per tick and the scrolling,
// the arrow buttons, the chart's start, and strokes landing in the picture.
#include "live_data/core/StripChart.h"
#include "live_data/ui/ChartPage.h"
#include "live_data/ui/StripChartControls.h"
#include "live_data/ui/StripChartPicture.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The tests that plot build their own chart or page, so x, scroll position and previous heights do
// not carry over from one test to the next.
class TestStripChart : public QObject {
    Q_OBJECT

private slots:
    void heightByPid_data();
    void heightByPid();
    void firstTickDrawsPointsThenLines();
    void xAdvancesOncePerTickWithAnySeries();
    void scrollsBeyond262AndStartsAgainAt4999();
    void previousHeightRoundsHalvesToEven_data();
    void previousHeightRoundsHalvesToEven();
    void arrowButtons_data();
    void arrowButtons();

    void secondStartPutsTheChartBack();
    void strokeLandsInThePictureInTheLegendColour();

private:
    static void plotTicks(StripChart& chart, int ticks);
};

// Advances x by one per round with a flat series 0. StartTick has to precede each reading, because
// x moves only on the first reading after it.
void TestStripChart::plotTicks(StripChart& chart, int ticks)
{
    for (int tick = 0; tick < ticks; ++tick) {
        chart.StartTick();
        chart.PlotChart("11", 0, 0);
    }
}

// Heights are negative percentages of the PID's range, since y grows downwards: 0 is the bottom
// and -100 full scale. The literals need their decimal point, as QtTest requires the streamed type
// to match the double column.
void TestStripChart::heightByPid_data()
{
    QTest::addColumn<QString>("pid");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("y");
    QTest::newRow("11 full") << "11" << 100.0 << -100.0;
    QTest::newRow("11 zero") << "11" << 0.0 << 0.0;
    QTest::newRow("04") << "04" << 37.5 << -37.5;
    QTest::newRow("0C full") << "0C" << 8191.0 << -100.0;
    // Readings above the range are not clamped: 16382 / 8191 * 100 gives -200, above the
    // full-scale line.
    QTest::newRow("0C above") << "0C" << 16382.0 << -200.0;
    QTest::newRow("0D") << "0D" << 255.0 << -100.0;
    QTest::newRow("0E lowest") << "0E" << -64.0 << 0.0;
    // The range starts at -64 and spans 128, so (63.5 + 64) / 128 * 100 = 99.609375.
    QTest::newRow("0E highest") << "0E" << 63.5 << -99.609375;
    QTest::newRow("10") << "10" << 327.67 << -100.0;
    QTest::newRow("06 lowest") << "06" << -100.0 << 0.0;
    QTest::newRow("09 highest") << "09" << 100.0 << -100.0;
    QTest::newRow("0F lowest") << "0F" << -40.0 << 0.0;
    // The offset is 40 and the span 255: (215 + 40) / 255 * 100 = 100.
    QTest::newRow("0F highest") << "0F" << 215.0 << -100.0;
    QTest::newRow("05") << "05" << 215.0 << -100.0;
    QTest::newRow("0A") << "0A" << 765.0 << -100.0;
    // A positive height lies below the zero line, and the reading has no influence on it.
    QTest::newRow("12 whatever value") << "12" << 55.0 << 10.0;
    QTest::newRow("1E") << "1E" << 0.0 << 10.0;
    QTest::newRow("14 oxygen") << "14" << 1.275 << -100.0;
    // Full scale is 1.275, so 0.51 / 1.275 * 100 = 40.
    QTest::newRow("1B oxygen") << "1B" << 0.51 << -40.0;
    // Without a row of its own a PID is drawn as its panel's bar shows it.
    QTest::newRow("no row: 1F full") << "1F" << 65535.0 << -100.0;
    QTest::newRow("no row: 24 half") << "24" << 1.0 << -50.0;
    QTest::newRow("no row: 32 zero is the middle") << "32" << 0.0 << -50.0;
    QTest::newRow("no row: 32 lowest") << "32" << -8192.0 << 0.0;
    QTest::newRow("no row: 3C lowest") << "3C" << -40.0 << 0.0;
    QTest::newRow("no row: 2D highest") << "2D" << 100.0 << -100.0;
    QTest::newRow("no row: 42") << "42" << 33.0 << -50.0;
    QTest::newRow("no decoder") << "01" << 50.0 << 0.0;
    QTest::newRow("lower case is no match") << "0c" << 8191.0 << 0.0;
}

void TestStripChart::heightByPid()
{
    QFETCH(QString, pid);
    QFETCH(double, value);
    QFETCH(double, y);
    // QCOMPARE allows doubles a small relative error, which shrinks to nothing at zero, so the
    // rows expecting 0.0 need an exact zero.
    QCOMPARE(StripChart::ChartY(pid, value), y);
}

void TestStripChart::firstTickDrawsPointsThenLines()
{
    StripChart chart;
    chart.StartTick();
    const auto first0 = chart.PlotChart("11", 0, 20);
    // 51 of 255 is 20 percent, so both series land on the same point in their first tick.
    const auto first1 = chart.PlotChart("0D", 1, 51);
    QVERIFY(first0 && first1);
    QVERIFY(!first0->line && !first1->line && !first0->clearFirst);
    QCOMPARE(first0->to, QPointF(1, -20));
    QCOMPARE(first1->to, QPointF(1, -20));
    QCOMPARE(first1->series, 1);

    chart.StartTick();
    chart.PlotChart("11", 0, 30);
    const auto second1 = chart.PlotChart("0D", 1, 102);
    QVERIFY(second1->line);
    // A line starts at the series' own height from the previous tick, not at the last point drawn
    // by another series.
    QCOMPARE(second1->from, QPointF(1, -20));
    QCOMPARE(second1->to, QPointF(2, -40));
    QCOMPARE(second1->left, 0);
    // Series indexes run from 0 to kSeriesCount - 1; one past the end yields no stroke.
    QVERIFY(!chart.PlotChart("11", StripChart::kSeriesCount, 1));
}

void TestStripChart::xAdvancesOncePerTickWithAnySeries()
{
    StripChart chart;
    plotTicks(chart, 5);
    // Panel 0 failed this tick: the others still take the next x, all the same one.
    chart.StartTick();
    const auto first = chart.PlotChart("11", 1, 40);
    const auto second = chart.PlotChart("11", 2, 60);
    QCOMPARE(chart.lngChartX(), 6);
    QCOMPARE(first->to, QPointF(6, -40));
    QCOMPARE(second->to, QPointF(6, -60));
    // A tick without a numeric reading leaves x alone.
    chart.StartTick();
    // StartTick only arms the advance. Two of them in a row with no reading between still move x
    // by one, from 6 to 7.
    QCOMPARE(chart.lngChartX(), 6);
    chart.StartTick();
    QCOMPARE(chart.PlotChart("11", 0, 10)->to, QPointF(7, -10));

    // A text reading on panel 0 for a whole run: series 1 draws its line all the same.
    StripChart textOnPanelZero;
    for (int tick = 1; tick <= 2; ++tick) {
        textOnPanelZero.StartTick();
        textOnPanelZero.PlotChart("11", 1, tick);
    }
    QCOMPARE(textOnPanelZero.lngChartX(), 2);
    // No StartTick precedes this reading, so x stays 2. The line starts at x - 1 = 1 with the
    // stored height -2, showing that its start is computed from x and not remembered as a point.
    QCOMPARE(textOnPanelZero.PlotChart("11", 1, 3)->from, QPointF(1, -2));
}

void TestStripChart::scrollsBeyond262AndStartsAgainAt4999()
{
    StripChart chart;
    // x = 262 is the last position that fits without scrolling; from 263 on, each tick moves the
    // picture another 40 twips left.
    plotTicks(chart, 262);
    QCOMPARE(chart.left(), 0);
    plotTicks(chart, 1);
    QCOMPARE(chart.left(), -40);
    plotTicks(chart, 4998 - 263);
    QCOMPARE(chart.lngChartX(), 4998);
    // That is -40 * 4736 = -189440, the furthest the chart scrolls by itself before it starts
    // again.
    QCOMPARE(chart.left(), -40 * (4998 - 262));

    chart.StartTick();
    // x would become 4999 here. It goes back to 1 instead, the stroke asks for the picture to be
    // cleared, and a point is drawn so that no line runs back across the chart.
    const auto restart = chart.PlotChart("11", 0, 50);
    QVERIFY(restart->clearFirst);
    QVERIFY(!restart->line);
    QCOMPARE(restart->to, QPointF(1, -50));
    QCOMPARE(restart->left, 0);
    chart.StartTick();
    // The clear request belongs to the restarting stroke alone; repeating it would wipe what had
    // just been drawn.
    QVERIFY(!chart.PlotChart("11", 0, 50)->clearFirst);
}

void TestStripChart::previousHeightRoundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("prevY");
    // Halves go to the even neighbour: -49.5 becomes -50 but -48.5 becomes -48. Rounding away from
    // zero would give -49 for the second.
    QTest::newRow("-49.5") << 49.5 << -50;
    QTest::newRow("-48.5") << 48.5 << -48;
    QTest::newRow("-48.6") << 48.6 << -49;
    QTest::newRow("0.5") << -0.5 << 0;
}

void TestStripChart::previousHeightRoundsHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(int, prevY);
    StripChart chart;
    chart.PlotChart("11", 0, value);
    QCOMPARE(chart.lngPrevY(0), prevY);
    // The next line starts at the rounded height, so the stored integer is what shows in the
    // picture.
    QCOMPARE(chart.PlotChart("11", 0, 0)->from.y(), double(prevY));
}

void TestStripChart::arrowButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("← from the start") << 2 << 0 << -1000;
    QTest::newRow("← -88000") << 2 << -88000 << -89000;
    // A step of 1000 would reach -90000, so the result is held at the limit of -89040.
    QTest::newRow("← -89000 stops") << 2 << -89000 << -89040;
    QTest::newRow("← -89040 stays") << 2 << -89040 << -89040;
    // Scrolling by ticks passes the arrow limit once x exceeds 2488, as 2226 * 40 = 89040 and 262
    // + 2226 = 2488. From there this button moves the picture back to the limit.
    QTest::newRow("← -120000 comes back") << 2 << -120000 << -89040;
    QTest::newRow("→ -1001") << 3 << -1001 << -1;
    QTest::newRow("→ -1000") << 3 << -1000 << 0;
    QTest::newRow("→ -500") << 3 << -500 << 0;
    QTest::newRow("→ -89040") << 3 << -89040 << -88040;
}

void TestStripChart::arrowButtons()
{
    QFETCH(int, button);
    QFETCH(int, before);
    QFETCH(int, after);
    QCOMPARE(button == 2 ? StripChart::LeftAfterCommand2(before) : StripChart::LeftAfterCommand3(before), after);
}

void TestStripChart::secondStartPutsTheChartBack()
{
    ChartPage page;
    // controls works on page, so page is declared first and, as locals are destroyed in reverse
    // order, outlives it.
    StripChartControls controls(page);
    controls.ResetChart({"A", "B", "C"});
    for (int tick = 0; tick < 300; ++tick) {
        controls.StartTick();
        controls.PlotChart("11", 0, 10);
    }
    QCOMPARE(page.Picture2->left(), -40 * (300 - 262));
    // The user scrolls while polling; the next scroll step goes on from there.
    page.Command2->click();
    QCOMPARE(page.Picture2->left(), -40 * 38 - 1000);
    controls.StartTick();
    controls.PlotChart("11", 0, 10);
    // Each scroll step is relative: -2520 after the click becomes -2560. Deriving the position
    // from x would discard the user's scrolling.
    QCOMPARE(page.Picture2->left(), -40 * 39 - 1000);
    // left() is in twips while the widget's own x() is in pixels, and the two have to stay in
    // step.
    QCOMPARE(page.Picture2->x(), Twips::toPixels(-40 * 39 - 1000));
    page.Command3->click();
    page.Command3->click();
    // Two steps right from -2560 give -560; the third would overshoot and stops at 0.
    QCOMPARE(page.Picture2->left(), -560);
    page.Command3->click();
    QCOMPARE(page.Picture2->left(), 0);

    // Moves the picture off 0 first, so that the reset has a position to undo.
    page.Command2->click();
    controls.ResetChart({"D", "E"});
    QCOMPARE(page.Picture2->left(), 0);
    QCOMPARE(page.Picture2->pos(), QPoint(0, Twips::toPixels(120)));
    QCOMPARE(controls.chart().lngChartX(), 0);
    QCOMPARE(page.lblHanrei[0]->text(), QStringLiteral("D"));
    QCOMPARE(page.lblHanrei[1]->text(), QStringLiteral("E"));
    // The second start passes two names, so label 2 keeps the C of the first. Label 3 was named in
    // neither start and shows the dash.
    QCOMPARE(page.lblHanrei[2]->text(), QStringLiteral("C"));
    QCOMPARE(page.lblHanrei[3]->text(), QStringLiteral("   -"));
    // A reset also arms the advance, so the first reading moves x to 1 even without StartTick.
    controls.PlotChart("11", 0, 10);
    QCOMPARE(controls.chart().lngChartX(), 1);
}

void TestStripChart::strokeLandsInThePictureInTheLegendColour()
{
    ChartPage page;
    StripChartControls controls(page);
    controls.ResetChart({"A", "B"});
    QCOMPARE(page.Picture2->size(), QSize(13333, 217));
    // The colour is read from the legend when the reading is drawn.
    const QColor orange(0xFF, 0x80, 0x40);
    // palette() returns a copy, so the change takes effect only through setPalette, and it must
    // come before the readings that should use it.
    QPalette palette = page.lblHanrei[1]->palette();
    palette.setColor(QPalette::WindowText, orange);
    page.lblHanrei[1]->setPalette(palette);

    // Series 1 at -50 from x = 10 to x = 20: pixels 26 to 53 of row 108.
    for (int tick = 1; tick <= 20; ++tick) {
        controls.StartTick();
        controls.PlotChart("11", 0, 100);
        controls.PlotChart("11", 1, 50);
    }
    // Column 40 lies within the drawn span. Full scale is at row 4 and -50 at row 108, 104 rows
    // apart, which puts height 0 at row 212, where no series was drawn.
    const QImage picture = page.Picture2->grab(QRect(0, 0, 80, 217)).toImage();
    QCOMPARE(picture.pixelColor(40, 108), orange);
    QCOMPARE(picture.pixelColor(40, 4), QColor(Qt::black)); // series 0 at full scale
    QCOMPARE(picture.pixelColor(40, 60), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(40, 212), QColor(Qt::white));

    controls.ResetChart({"A", "B"});
    // Resetting must also erase the pixels, not just the counters: the place that was orange is
    // white again.
    QCOMPARE(page.Picture2->grab(QRect(0, 0, 80, 217)).toImage().pixelColor(40, 108), QColor(Qt::white));
}

// Unlike the other two tests, this one creates widgets and therefore needs the QApplication that
// QTEST_MAIN sets up.
QTEST_MAIN(TestStripChart)
#include "test_strip_chart.moc"
