/*
 * Decodes a one-value reading by fetching the row's input, applying its formula and formatting the
 * result.
 */
#include "live_data/core/SingleValueReading.h"

std::optional<PanelReading> SingleValueReading(const DecodeInput& input, const DecoderRow& row)
{
    const std::optional<qint32> raw = input.value(row.input);
    if (!raw)
        return std::nullopt;
    const ReadingNumber value = row.formula(*raw);
    const QString text = value.text(input.locale);
    // Only the bar gets the offset: -40 with offset 40 draws at 0 but is still shown as -40.
    const float barValue = static_cast<float>(value.value() + row.barOffset);
    return PanelReading::Numeric(row.fullScale, barValue,
                                 text + QString::fromUtf16(row.unitText), text,
                                 PanelReading::noLogExtra(), value.value());
}
