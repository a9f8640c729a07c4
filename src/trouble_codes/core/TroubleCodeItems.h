#pragma once

#include <QStringList>

// The items of the code list for the raw codes of one reply, in their order: "0000" (no
// code, or the padding of a frame) and an empty raw code (a pair that ran past the end of
// its answer) are skipped, every other raw code becomes FormatTroubleCode(raw), with "*"
// appended for pending codes.
QStringList StoredCodeItems(const QStringList& rawCodes);
QStringList PendingCodeItems(const QStringList& rawCodes);
