#pragma once

#include "trouble_codes/core/CodePairs.h"

#include <QString>

// The raw codes of a reply to 03 (header "43") or 07 (header "47"). The reply is cut into
// the answers of the control units (each line of bytes, or the frames of one long CAN
// answer), which are read on their own and in order: an answer in the CAN form gives its
// N codes; any other is read the way of the older protocols (PairsAfterHeaderTokens), its
// header and then its three pairs, and the doubt test applies within it. Lines that hold
// no bytes (status words, the echo, the prompt) give nothing. The kMaxRawCodes limit holds
// for the reply as a whole.
CodePairs ExtractCodePairs(const QString& reply, const QString& header, bool doubtTest);
