/*
 * Finds the decoder row for a PID and lets its decode function make the reading, once the reply
 * has proved long enough.
 */
#include "live_data/core/DecodeReading.h"

#include "live_data/core/DecoderTable.h"

namespace {

constexpr int kFirstDataPosition = 2;

} // namespace

std::optional<PanelReading> DecodeReading(const QString& pid, const QStringList& tokens,
                                          int lastDataPosition, const QLocale& locale)
{
    if (lastDataPosition < kFirstDataPosition)
        return std::nullopt;
    const DecoderRow* row = FindDecoder(pid);
    // A row with guard 3 refuses a last position of 2.
    if (!row || lastDataPosition < row->guard)
        return std::nullopt;
    const DecodeInput input{DataBytes(tokens), lastDataPosition, locale};
    return row->decode(input, *row);
}
