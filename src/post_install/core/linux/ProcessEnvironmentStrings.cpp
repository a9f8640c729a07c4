/*
 * Replaces %NAME% parts of a text in one pass from left to right, with the environment as the
 * lookup.
 */
#include "post_install/core/linux/ProcessEnvironmentStrings.h"

#include <QtGlobal>

QString ProcessEnvironmentStrings::expand(const QString& text)
{
    return expandPercentVariables(text, [](const QString& name) -> std::optional<QString> {
        const QByteArray key = name.toLocal8Bit();
        // A variable set to nothing expands to nothing, while an unset one stays as written.
        if (!qEnvironmentVariableIsSet(key.constData()))
            return std::nullopt;
        return qEnvironmentVariable(key.constData());
    });
}

QString expandPercentVariables(const QString& text, const VariableLookup& lookup)
{
    const QChar percent = QLatin1Char('%');
    QString result;
    int from = 0;
    for (;;) {
        const int open = text.indexOf(percent, from);
        const int close = open < 0 ? -1 : text.indexOf(percent, open + 1);
        if (close < 0)
            break;
        const std::optional<QString> value = open + 1 < close ? lookup(text.mid(open + 1, close - open - 1))
                                                              : std::nullopt;
        result += text.mid(from, open - from);
        result += value ? *value : text.mid(open, close - open + 1);
        // Both signs are used up even when the name is unknown: with A unset, "%A%B%" stays whole
        // though B is set.
        from = close + 1;
    }
    return result + text.mid(from);
}
