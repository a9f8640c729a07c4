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

// The status byte of one line beginning "41 01"; nullopt when it is missing or unreadable.
std::optional<quint32> statusByte(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() <= kStatusByte)
        return std::nullopt;
    return LeadingHexValue(words.at(kStatusByte));
}

} // namespace

MilStatus ParseMilStatus(const QString& reply)
{
    MilStatus status;
    for (const QString& line : ReplyLines(reply)) {
        if (!LineBeginsWith(line, lampAnswerHeader()))
            continue;
        const std::optional<quint32> value = statusByte(line);
        if (!value)
            continue;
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
