/*
 * Numbers the pieces of a reply so that doubled blanks still count.
 */
#include "platform/core/ReplyTokens.h"

QStringList ReplyTokens(const QString& reply)
{
    // Splitting an empty text with KeepEmptyParts would give one empty token.
    if (reply.isEmpty())
        return {};
    return reply.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}
