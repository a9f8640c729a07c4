#pragma once

#include <QString>

// What the reply to "0101" says about the check-engine lamp and the stored codes.
struct MilStatus {
    bool blnLampOn = false;
    double dblCodeCount = 0;
    // False when the reply could not be read at all (a time-out, an adapter message, an
    // echo line before the data); lamp and count are then off and 0.
    bool blnUsable = false;
};

// Reads the status byte (token 2) of a "0101" reply. When a second line of at least ten
// characters follows the first, the first line is read and, if its lamp bit is clear, the
// rest of the reply after the first carriage return; otherwise the whole reply is one line.
// The byte is read as hex text: leading hex digits count (tabs and line feeds between them
// are skipped), reading stops at the first other character, no digit gives 0, and more than
// 32 bits of digits is a failure. Any failure gives lamp off, count 0, not usable.
MilStatus ParseMilStatus(const QString& reply);

// "03" is worth sending only when the lamp status reports stored codes.
bool ShouldRequestStoredCodes(const MilStatus& status);

// Pending codes are independent of the stored-code count, so "07" follows every reply
// that could be read, even one reporting no stored codes.
bool ShouldRequestPendingCodes(const MilStatus& status);
