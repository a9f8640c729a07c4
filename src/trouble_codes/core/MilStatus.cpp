#include "trouble_codes/core/MilStatus.h"

#include "platform/core/HexDigit.h"
#include "platform/core/ReplyTokens.h"

#include <optional>

namespace {

constexpr int kLampBit = 128;
// The second line (with its carriage return) must be longer than this to be a data line;
// anything shorter is the prompt's tail or an adapter word.
constexpr int kSecondLineMinimum = 10;

// The status byte of one reply text, nullopt when it has no token 2 or cannot be read.
std::optional<double> statusByte(const QString& text)
{
    const QStringList tokens = ReplyTokens(text);
    if (tokens.size() < 3)
        return std::nullopt;
    const std::optional<quint32> value = LeadingHexValue(tokens.at(2));
    if (!value)
        return std::nullopt;
    return static_cast<double>(*value);
}

MilStatus fromStatusByte(double value)
{
    if (value >= kLampBit)
        return {true, value - kLampBit, true};
    return {false, value, true};
}

MilStatus unusable()
{
    return {};
}

MilStatus fromText(const QString& text)
{
    const std::optional<double> value = statusByte(text);
    return value ? fromStatusByte(*value) : unusable();
}

} // namespace

MilStatus ParseMilStatus(const QString& reply)
{
    // Positions count from 1 as line positions of the reply; 0 means "no carriage return".
    const int p1 = reply.indexOf(QLatin1Char('\r')) + 1;
    int p2 = 0;
    if (p1 > 0 && reply.size() > p1)
        p2 = reply.indexOf(QLatin1Char('\r'), p1) + 1;

    if (p2 - p1 <= kSecondLineMinimum)
        return fromText(reply);

    // Several control units may answer; the first line decides when its lamp bit is set.
    const MilStatus first = fromText(reply.left(p1));
    if (!first.blnUsable || first.blnLampOn)
        return first;
    return fromText(reply.mid(p1));
}

bool ShouldRequestStoredCodes(const MilStatus& status)
{
    return status.dblCodeCount > 0;
}

bool ShouldRequestPendingCodes(const MilStatus& status)
{
    return status.blnUsable;
}
