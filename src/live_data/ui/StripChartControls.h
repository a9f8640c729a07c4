#pragma once

#include "live_data/core/StripChart.h"

#include <QObject>

class ChartPage;

// The chart tab at work: the arrow buttons, the chart's start at Start and one stroke
// per reading of the polling tick.
class StripChartControls : public QObject {
    Q_OBJECT
public:
    explicit StripChartControls(ChartPage& page, QObject* parent = nullptr);

    // Names the series (the first legend labels, one per used slot; the others keep
    // their captions), erases the picture and puts it back at its start.
    void ResetChart(const QStringList& usedSlotNames);
    // A tick begins: its first reading plotted advances the chart.
    void StartTick();
    // One numeric reading of the panel `series`, in the text colour its legend label
    // has now.
    void PlotChart(const QString& pid, int series, double value);

    void Command2_Click();
    void Command3_Click();

    const StripChart& chart() const { return m_chart; }

private:
    void draw(const StripChart::Stroke& stroke);
    void applyLeft();

    ChartPage& m_page;
    StripChart m_chart;
};
