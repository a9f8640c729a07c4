#pragma once

#include "live_data/core/DecodeInput.h"
#include "live_data/core/PanelReading.h"
#include "live_data/core/ReadingNumber.h"

#include <QtGlobal>

#include <optional>

struct DecoderRow;

// A reading family: turns a reply into what the panel shows, or nullopt when the reply
// does not hold what the reading needs.
using Decode = std::optional<PanelReading> (*)(const DecodeInput& input, const DecoderRow& row);
using ValueFormula = ReadingNumber (*)(qint32 raw);

// One PID's decoder: its family and the parameters that set it apart from the other members
// of the family.
struct DecoderRow
{
    const char* pid;
    // The least last data position at which the reply is read at all.
    int guard;
    Decode decode;
    // The value of a numeric reading: formula(the input). The wide-range oxygen sensors use
    // the formula for their second value, read from CD; the status readings use neither.
    ValueInput input;
    ValueFormula formula;
    const char16_t* unitText;
    float fullScale;
    // Lifts readings that can be negative onto the bar, which starts at 0.
    double barOffset;
};
