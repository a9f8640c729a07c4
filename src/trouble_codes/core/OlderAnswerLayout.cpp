/*
 * Accepts fourteen bytes with the header at 0 and 7; thirteen bytes, or another byte at 7, fail.
 */
#include "trouble_codes/core/OlderAnswerLayout.h"

bool IsOlderAnswerLayout(const QStringList& bytes, const QString& header)
{
    if (bytes.isEmpty() || bytes.size() % kOlderAnswerLength != 0)
        return false;
    for (int i = 0; i < bytes.size(); i += kOlderAnswerLength) {
        if (bytes.at(i) != header)
            return false;
    }
    return true;
}
