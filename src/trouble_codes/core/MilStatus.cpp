/*
 * Reads the lamp reply into one MilStatus gathered over its answering lines, and decides from it
 * which code requests follow. ParseMilStatus comes first, since the two decisions rest on its
 * count and its usable flag.
 */
#include "trouble_codes/core/MilStatus.h"

#include "platform/core/HexDigit.h"
#include "platform/core/ReplyLines.h"

#include <optional>

namespace {

constexpr quint32 kLampBit = 128;
constexpr int kStatusByte = 2;

const QStringList& lampAnswerHeader()
{
    static const QStringList header{QStringLiteral("41"), QStringLiteral("01")};
    return header;
}

// The status byte of a line; nullopt when the line does not begin "41 01", or its byte
// is missing or unreadable.
std::optional<quint32> statusByte(const QString& line)
{
    const QStringList words = LineWords(line);
    // The size test guards the access to the third word below.
    if (!WordsBeginWith(words, lampAnswerHeader()) || words.size() <= kStatusByte)
        return std::nullopt;
    return LeadingHexValue(words.at(kStatusByte));
}

} // namespace

MilStatus ParseMilStatus(const QString& reply)
{
    MilStatus status;
    for (const QString& line : ReplyLines(reply)) {
        const std::optional<quint32> value = statusByte(line);
        if (!value)
            continue;
        // The top bit is the lamp and the rest the count: 83 hex is 131, so the lamp is on and 131
        // - 128 = 3 codes are added, while 02 adds 2 and leaves the lamp as earlier lines set it.
        const bool lampOn = *value >= kLampBit;
        status.blnLampOn = status.blnLampOn || lampOn;
        status.dblCodeCount += lampOn ? *value - kLampBit : *value;
        status.blnUsable = true;
    }
    return status;
}

bool ShouldRequestStoredCodes(const MilStatus& status)
{
    return status.dblCodeCount > 0;
}

bool ShouldRequestPendingCodes(const MilStatus& status)
{
    return status.blnUsable;
}
