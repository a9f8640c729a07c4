#pragma once

#include <QString>

#include <optional>

// What one decoded reading puts on its gauge panel, in its log cell and on the chart. The
// widgets layer applies it in this order:
// - numeric readings: the bar's Min := 0, Max := barMax, Value := barValue; the value label;
//   the supplementary label hidden; the bar shown; LogValue; PlotChart;
// - text readings: the supplementary label (its caption, then shown) or hidden; the bar
//   hidden, its range and value untouched; the value label; LogValue; no chart point.
struct PanelReading
{
    bool numeric = false;
    float barMax = 0;
    float barValue = 0;
    QString dataCaption;
    bool barVisible = false;
    bool suppVisible = false;
    // Set only when suppVisible; otherwise the label keeps its caption.
    QString suppCaption;
    // LogValue's value and extra as text; an extra of "x" means a one-part cell.
    QString logValue;
    QString logExtra;
    std::optional<double> chartValue;

    static PanelReading Numeric(float barMax, float barValue, const QString& caption,
                                const QString& logValue, const QString& logExtra,
                                double chartValue);
    static PanelReading Text(const QString& caption, const QString& logValue,
                             const QString& logExtra);
    static PanelReading TextWithSupplement(const QString& suppCaption, const QString& caption,
                                           const QString& logValue, const QString& logExtra);

    // The extra that makes the log cell hold the value alone.
    static QString noLogExtra();
};
