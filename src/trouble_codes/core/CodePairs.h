#pragma once

#include <QStringList>

// The raw codes formed from one 03 or 07 reply, in reply order. An empty raw code still
// takes its place (a pair that ran past the end of the reply).
struct CodePairs {
    QStringList rawCodes;
    // Two header tokens stood fewer than 7 tokens apart, so pairs were formed across a
    // header: the reply may have been garbled on the line.
    bool doubtful = false;
};

// Raw codes after this many are dropped, whatever the form of the reply.
constexpr int kMaxRawCodes = 64;
