#pragma once

#include "live_data/core/DecoderRow.h"

// The readings that report a state: fixed English texts in place of the bar, logged and
// never charted. Codes are looked up exactly, with case; any other code shows as
// "unknown 0x" and the code as it was looked up.

// Fuel system 1 and 2, each by the first two characters of its token, so nothing stuck to
// a byte reaches the caption or the log cell. System 2 is read only from an answer with
// exactly two bytes (last data position 3); otherwise its text is empty.
std::optional<PanelReading> FuelSystemStatusReading(const DecodeInput& input, const DecoderRow& row);

// The OBD standard the vehicle conforms to, by the first two characters of token 2.
std::optional<PanelReading> ObdStandardReading(const DecodeInput& input, const DecoderRow& row);
