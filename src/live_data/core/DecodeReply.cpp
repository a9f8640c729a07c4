#include "live_data/core/DecodeReply.h"

#include "live_data/core/DecodeReading.h"
#include "live_data/core/LastDataPosition.h"
#include "platform/core/ReplyLines.h"
#include "platform/core/ReplyTokens.h"

namespace {

const QString kCurrentDataResponse = QStringLiteral("41");

// The header was found past any blanks that start the line; the byte positions count
// from the response code as well.
QString fromResponseCode(const QString& line)
{
    qsizetype start = 0;
    while (start < line.size() && line.at(start) == QLatin1Char(' '))
        ++start;
    return line.mid(start);
}

} // namespace

std::optional<PanelReading> DecodeReply(const QString& pid, const QString& reply,
                                        const QLocale& locale)
{
    const std::optional<QString> answer = FirstLineBeginningWith(reply, {kCurrentDataResponse, pid});
    if (!answer)
        return std::nullopt;
    const QStringList tokens = ReplyTokens(fromResponseCode(*answer));
    return DecodeReading(pid, tokens, LastDataPosition(tokens), locale);
}
