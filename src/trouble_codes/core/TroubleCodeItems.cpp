/*
 * Turns raw codes into list texts through one shared loop, in which stored and pending codes
 * differ only by the mark added.
 */
#include "trouble_codes/core/TroubleCodeItems.h"

#include "trouble_codes/core/FormatTroubleCode.h"

namespace {

QStringList codeItems(const QStringList& rawCodes, const QString& mark)
{
    QStringList items;
    for (const QString& raw : rawCodes) {
        // The test is made on the raw code, since formatting would turn 0000 into P0000.
        if (!raw.isEmpty() && raw != QLatin1String("0000"))
            items << FormatTroubleCode(raw) + mark;
    }
    return items;
}

} // namespace

QStringList StoredCodeItems(const QStringList& rawCodes)
{
    return codeItems(rawCodes, QString());
}

QStringList PendingCodeItems(const QStringList& rawCodes)
{
    return codeItems(rawCodes, QStringLiteral("*"));
}
