#pragma once

#include "trouble_codes/core/CodePairs.h"

#include <QString>

// The raw codes of a reply to 03 (header "43") or 07 (header "47"). The reply is cut into
// the answers of the control units; each answer in the CAN form gives its N codes, in
// order. When no answer is in the CAN form the reply is read the way of the older protocols
// (PairsAfterHeaderTokens) over its whole text, quirks included. In a reply that mixes
// both, each older answer is read that way on its own, and the doubt test applies within
// it. The kMaxRawCodes limit holds for the reply as a whole.
CodePairs ExtractCodePairs(const QString& reply, const QString& header, bool doubtTest);
