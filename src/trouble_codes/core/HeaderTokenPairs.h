#pragma once

#include "trouble_codes/core/CodePairs.h"

#include <QString>

// The reading of the older protocols, where each header ("43" or "47") is followed by
// exactly three pairs of bytes. It works on the reply tokens of the whole text, so a
// header that follows a carriage return inside its token is no header.
//
// With exactly one header token the pairs start at token 1, wherever the header stands,
// and run while a second token is left. With none or several, each of the first ten
// headers gives three pairs from the token after it; a pair past the last token leaves an
// empty raw code. Headers fewer than 7 tokens apart make pairs run into the next header;
// with `doubtTest` the reply is then marked doubtful. At most kMaxRawCodes raw codes.
CodePairs PairsAfterHeaderTokens(const QString& reply, const QString& header, bool doubtTest);
