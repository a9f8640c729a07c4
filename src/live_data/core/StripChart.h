#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

// The strip chart's state and arithmetic: one series per panel, one sample per tick,
// each reading scaled by its PID to a share of the chart's height. x advances once per
// tick in which any series is plotted, with the first reading plotted, so the series of
// one tick share their x whichever panels have a reading. The picture itself
// is never read back; every step says what to draw and where the picture stands, and
// the widgets apply that.
//
// Coordinates are the picture's user units: x from 0 to 5000 across the picture, y
// from -102 at the top to +2 at the bottom, full scale at -100 and zero at 0. The
// picture's Left is in twips within its frame; one x unit is 40 twips.
class StripChart {
public:
    static constexpr int kSeriesCount = 20;

    // What one reading draws: a line from `from` to `to`, or the single point `to`.
    struct Stroke {
        bool clearFirst = false; // the chart starts a new pass: erase the picture first
        bool line = false;
        QPointF from;
        QPointF to;
        int series = 0;          // the colour is that of the series' legend label
        int left = 0;            // Left of the picture after this step, in twips
    };

    // The height of a reading, by its PID (compared exactly, with case). PIDs of the
    // chart's own table keep their heights; any other PID is drawn by its panel bar's
    // full scale and offset, -(value + offset) x 100 / full scale. 0 for a PID without
    // a decoder.
    static double ChartY(const QString& pid, double value);

    // The start of a run: x and the picture's Left back to the start. The caller
    // erases the picture and names the series.
    void ResetChart();

    // A new tick begins: its first reading plotted takes the next x.
    void StartTick();
    // One reading of a series, at the x of this tick. Nothing for a series outside 0
    // to 19.
    std::optional<Stroke> PlotChart(const QString& pid, int series, double value);

    // "←": 1000 twips to the left (later samples), stopping at -89040.
    static int LeftAfterCommand2(int left);
    // "→": 1000 twips to the right (earlier samples), stopping at the start.
    static int LeftAfterCommand3(int left);
    // The buttons move the picture from wherever it stands; the next scroll step of
    // PlotChart goes on from there. Both return the new Left.
    int Command2_Click();
    int Command3_Click();

    int lngChartX() const { return m_chartX; }
    int lngPrevY(int series) const { return m_prevY[series]; }
    int left() const { return m_left; }

private:
    bool advanceX();
    void rememberY(int series, double y);

    int m_chartX = 0;
    bool m_xTaken = false; // this tick has advanced x
    std::array<int, kSeriesCount> m_prevY{};
    int m_left = 0;
};
