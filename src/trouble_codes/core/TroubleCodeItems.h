#pragma once

#include <QStringList>

// The items of the code list for the raw codes of one reply, in their order: "0000" (no
// code, or the padding of a frame) is skipped, every other raw code becomes
// FormatTroubleCode(raw), with "*" appended for pending codes. An empty raw code (a pair
// that ran past the end of the reply) is still listed, as an empty item ("*" if pending).
QStringList StoredCodeItems(const QStringList& rawCodes);
QStringList PendingCodeItems(const QStringList& rawCodes);
