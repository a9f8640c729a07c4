/*
 * Builds the three shapes of reading from a default PanelReading, whose flags are off and whose
 * chart value is empty. Each function sets only what its shape needs, so a field left alone keeps
 * that default.
 */
#include "live_data/core/PanelReading.h"

PanelReading PanelReading::Numeric(float barMax, float barValue, const QString& caption,
                                   const QString& logValue, const QString& logExtra,
                                   double chartValue)
{
    PanelReading reading;
    reading.numeric = true;
    reading.barMax = barMax;
    reading.barValue = barValue;
    reading.dataCaption = caption;
    reading.barVisible = true;
    reading.logValue = logValue;
    reading.logExtra = logExtra;
    reading.chartValue = chartValue;
    return reading;
}

PanelReading PanelReading::Text(const QString& caption, const QString& logValue,
                                const QString& logExtra)
{
    // The reading stays non-numeric with its bar hidden and no chart point, because those fields
    // are not touched.
    PanelReading reading;
    reading.dataCaption = caption;
    reading.logValue = logValue;
    reading.logExtra = logExtra;
    return reading;
}

PanelReading PanelReading::TextWithSupplement(const QString& suppCaption, const QString& caption,
                                              const QString& logValue, const QString& logExtra)
{
    PanelReading reading = Text(caption, logValue, logExtra);
    reading.suppVisible = true;
    reading.suppCaption = suppCaption;
    return reading;
}

QString PanelReading::noLogExtra()
{
    // This text marks a one-part cell, so no real extra may be "x".
    return QStringLiteral("x");
}
