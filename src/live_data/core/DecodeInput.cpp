/*
 * Picks the reply bytes a formula asked for; a missing token passes through as nullopt.
 */
#include "live_data/core/DecodeInput.h"

std::optional<qint32> DecodeInput::value(ValueInput input) const
{
    switch (input) {
    case ValueInput::A:
        return bytes.A();
    case ValueInput::TrimByte:
        return lastDataPosition == 3 ? bytes.B() : bytes.A();
    case ValueInput::AB:
        return bytes.AB();
    }
    return std::nullopt;
}
