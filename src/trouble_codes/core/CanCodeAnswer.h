#pragma once

#include <QString>
#include <QStringList>

// The CAN protocols answer 03 and 07 with the header, the number of codes N and then 2N
// bytes, so an odd count of bytes follows the header; the older protocols always send an
// even count (three pairs per header). An answer counts as the CAN form only when its
// count byte agrees with its length and it is not laid out as older answers run together
// on one line (a header every seven bytes), which a count byte of 6 or 13 would let
// through.
bool IsCanCodeAnswer(const QStringList& bytes, const QString& header);

// The raw codes of an answer in the CAN form: each pair of bytes joined, as they came.
QStringList CanAnswerCodes(const QStringList& bytes);
