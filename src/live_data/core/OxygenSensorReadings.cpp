/*
 * Builds the panel readings of both oxygen sensor kinds. Each takes a main value that must be
 * present, or the reading fails, and a second value that may be missing. The main value alone
 * drives the bar and the chart; the second only extends the caption and fills the extra part of
 * the log cell.
 */
#include "live_data/core/OxygenSensorReadings.h"

#include "live_data/core/ValueFormulas.h"

namespace {

constexpr qint32 kNoTrimByte = 0xFF;
constexpr int kTrimPosition = 3;
constexpr int kSecondValuePosition = 5;

std::optional<ReadingNumber> narrowBandTrim(const DecodeInput& input)
{
    if (input.lastDataPosition < kTrimPosition)
        return std::nullopt;
    const std::optional<qint32> b = input.bytes.B();
    // FF is dropped before the formula sees it, so it never shows up as a percentage.
    if (!b || *b == kNoTrimByte)
        return std::nullopt;
    return FuelTrim(*b);
}

std::optional<ReadingNumber> wideRangeSecondValue(const DecodeInput& input, const DecoderRow& row)
{
    // The tokens are 41, the PID, then A, B, C and D at 2 to 5. A reply ending at 4 has only half
    // of the pair and counts as having no second value.
    if (input.lastDataPosition < kSecondValuePosition)
        return std::nullopt;
    const std::optional<qint32> cd = input.bytes.CD();
    if (!cd)
        return std::nullopt;
    // The row's formula serves this value only; the ratio has its own fixed formula.
    return row.formula(*cd);
}

} // namespace

std::optional<PanelReading> NarrowBandOxygenReading(const DecodeInput& input, const DecoderRow& row)
{
    const std::optional<qint32> raw = input.value(row.input);
    if (!raw)
        return std::nullopt;
    const ReadingNumber voltage = row.formula(*raw);
    const std::optional<ReadingNumber> trim = narrowBandTrim(input);

    const QString voltageText = voltage.text(input.locale);
    QString caption = voltageText + QString::fromUtf16(row.unitText);
    // Stays in place when there is no trim, so the log cell then holds the voltage alone.
    QString logExtra = PanelReading::noLogExtra();
    if (trim) {
        const QString trimText = trim->text(input.locale);
        caption += QStringLiteral(" @") + trimText + QStringLiteral(" %");
        logExtra = trimText;
    }
    return PanelReading::Numeric(row.fullScale, static_cast<float>(voltage.value()), caption,
                                 voltageText, logExtra, voltage.value());
}

std::optional<PanelReading> WideRangeOxygenReading(const DecodeInput& input, const DecoderRow& row)
{
    const std::optional<qint32> ab = input.value(row.input);
    if (!ab)
        return std::nullopt;
    const ReadingNumber ratio = EquivalenceRatio(*ab);
    const std::optional<ReadingNumber> second = wideRangeSecondValue(input, row);

    const QString ratioText = ratio.text(input.locale);
    QString caption = QStringLiteral("λ=") + ratioText;
    QString logExtra = PanelReading::noLogExtra();
    if (second) {
        const QString secondText = second->text(input.locale);
        caption += QLatin1Char(',') + secondText + QString::fromUtf16(row.unitText);
        logExtra = secondText;
    }
    return PanelReading::Numeric(row.fullScale, static_cast<float>(ratio.value()), caption,
                                 ratioText, logExtra, ratio.value());
}
