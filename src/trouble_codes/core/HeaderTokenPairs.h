#pragma once

#include "trouble_codes/core/CodePairs.h"

#include <QString>
#include <QStringList>

// The reading of the older protocols, where each header ("43" or "47") is followed by
// exactly three pairs of bytes. It works on the bytes of one answer (one line): every
// control unit, and every three codes, answer on a line of their own.
//
// A line laid out in sevens (IsOlderAnswerLayout) has its headers at bytes 0, 7, 14 and
// so on, and each gives the three pairs after it, whatever their bytes. Any other line
// (cut short, or garbled on the line) is searched for bytes equal to the header: with
// exactly one, the pairs start at byte 1, wherever the header stands, and run while a
// second byte is left; with none or several, each of the first ten headers gives three
// pairs from the byte after it, and a pair past the last byte leaves an empty raw code.
// Headers found fewer than 7 bytes apart make pairs run into the next header; with
// `doubtTest` the answer is then marked doubtful. At most ten headers and kMaxRawCodes
// raw codes.
CodePairs PairsAfterHeaderTokens(const QStringList& tokens, const QString& header, bool doubtTest);
