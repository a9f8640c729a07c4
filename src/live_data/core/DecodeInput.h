#pragma once

#include "live_data/core/DataBytes.h"

#include <QLocale>

#include <optional>

// Which part of the reply a single-value formula reads.
enum class ValueInput {
    A,
    // The fuel trims' byte: B when the last data position is exactly 3, else A. An answer
    // with two bytes carries the trim in B.
    TrimByte,
    AB,
};

// What a decoder works from: the reply's data bytes, its last data position (2 or more)
// and the locale whose decimal separator the number texts use.
struct DecodeInput
{
    DataBytes bytes;
    int lastDataPosition;
    QLocale locale;

    std::optional<qint32> value(ValueInput input) const;
};
