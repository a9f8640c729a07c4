#pragma once

#include "trouble_codes/core/CodePairs.h"

#include <QString>
#include <QStringList>

// The reading of the older protocols, where each header ("43" or "47") is followed by
// exactly three pairs of bytes. It works on the bytes of one answer (one line): every
// control unit, and every three codes, answer on a line of their own.
//
// With exactly one header byte the pairs start at byte 1, wherever the header stands,
// and run while a second byte is left. With none or several (answers run together on one
// line), each of the first ten headers gives three pairs from the byte after it; a pair
// past the last byte leaves an empty raw code. Headers fewer than 7 bytes apart make
// pairs run into the next header; with `doubtTest` the answer is then marked doubtful.
// At most kMaxRawCodes raw codes.
CodePairs PairsAfterHeaderTokens(const QStringList& tokens, const QString& header, bool doubtTest);
