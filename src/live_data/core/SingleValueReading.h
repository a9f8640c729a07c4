#pragma once

#include "live_data/core/DecoderRow.h"

// The readings of one value with a unit: percentages, the other one-byte readings and the
// two-byte readings. The value is the row's formula of its input; the bar shows it lifted
// by the row's offset, the caption and the log cell show it unlifted, as does the chart.
std::optional<PanelReading> SingleValueReading(const DecodeInput& input, const DecoderRow& row);
