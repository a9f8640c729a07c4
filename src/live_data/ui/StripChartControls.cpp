/*
 * Joins the chart's state in StripChart to the picture that shows it. A reading goes to m_chart,
 * which may hand back a stroke, and draw puts that on the picture. The buttons and a reset change
 * m_chart first and then move the picture to the left edge it gives.
 */
#include "live_data/ui/StripChartControls.h"

#include "live_data/ui/ChartPage.h"
#include "live_data/ui/StripChartPicture.h"

#include <QLabel>
#include <QPushButton>

StripChartControls::StripChartControls(ChartPage& page, QObject* parent) : QObject(parent), m_page(page)
{
    connect(m_page.Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(m_page.Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void StripChartControls::ResetChart(const QStringList& usedSlotNames)
{
    // Names beyond the last legend label are dropped, which keeps the index within the chart's
    // series.
    const int named = qMin(static_cast<int>(usedSlotNames.size()), ChartPage::kSeriesCount);
    for (int series = 0; series < named; ++series)
        m_page.lblHanrei[series]->setText(usedSlotNames[series]);
    m_page.Picture2->clear();
    m_chart.ResetChart();
    applyLeft();
}

void StripChartControls::StartTick()
{
    m_chart.StartTick();
}

void StripChartControls::PlotChart(const QString& pid, int series, double value)
{
    if (const auto stroke = m_chart.PlotChart(pid, series, value))
        draw(*stroke);
}

void StripChartControls::draw(const StripChart::Stroke& stroke)
{
    StripChartPicture& picture = *m_page.Picture2;
    // Erasing must come before the drawing: clear also throws away strokes still waiting, so it
    // would take this one with them.
    if (stroke.clearFirst)
        picture.clear();
    picture.setLeft(stroke.left);
    const QLabel* legend = m_page.lblHanrei[stroke.series];
    const QColor colour = legend->palette().color(legend->foregroundRole());
    if (stroke.line)
        picture.drawLine(stroke.from, stroke.to, colour);
    else
        picture.drawPoint(stroke.to, colour);
}

void StripChartControls::Command2_Click()
{
    m_chart.Command2_Click();
    applyLeft();
}

void StripChartControls::Command3_Click()
{
    m_chart.Command3_Click();
    applyLeft();
}

void StripChartControls::applyLeft()
{
    m_page.Picture2->setLeft(m_chart.left());
}
