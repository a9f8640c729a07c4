#pragma once

#include <QString>
#include <QStringList>

// The older protocols answer each request with lines of the header and exactly three
// pairs, seven bytes in all, and an adapter may run several such answers together on one
// line. Bytes laid out that way (a non-zero multiple of seven, the header at the start of
// every seven) are read by position: a code byte that happens to equal the header is then
// still a code byte.
constexpr int kOlderAnswerLength = 7;

bool IsOlderAnswerLayout(const QStringList& bytes, const QString& header);
