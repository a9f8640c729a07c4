#pragma once

#include "live_data/core/DecoderRow.h"

// Narrow-band sensors: the voltage (the row's formula of A) on the bar and the chart, with
// the short term fuel trim of byte B in the caption and the log cell when the reply carries
// one. B = FF stands for "no trim".
std::optional<PanelReading> NarrowBandOxygenReading(const DecodeInput& input, const DecoderRow& row);

// Wide-range sensors: the equivalence ratio of AB on the bar and the chart, followed in the
// caption and the log cell by the second value, the row's formula of CD (a voltage or a
// current). A reply that ends before C and D shows and logs the ratio alone; nothing of
// an earlier reading stands in for the missing value.
std::optional<PanelReading> WideRangeOxygenReading(const DecodeInput& input, const DecoderRow& row);
