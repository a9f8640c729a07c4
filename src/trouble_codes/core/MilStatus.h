#pragma once

#include <QString>

// What the reply to "0101" says about the check-engine lamp and the stored codes.
struct MilStatus {
    bool blnLampOn = false;
    double dblCodeCount = 0;
    // False when the car did not answer: no line of the reply begins "41 01" with a
    // status byte (a status word, "?", a time-out, a failed port). Lamp and count are then
    // off and 0, and they stand for nothing.
    bool blnUsable = false;
};

// Reads the status byte (the third byte) of each line of a "0101" reply that begins
// "41 01"; lines before or between them ("SEARCHING...", the echo of the command) are
// passed over. Each control unit answers on a line of its own: the lamp is lit when any
// unit lights it, and the count is the sum of the units' counts. The byte is read as hex
// text: its leading hex digits count and no digit gives 0; a line whose byte is missing or
// overflows 32 bits is no answer.
MilStatus ParseMilStatus(const QString& reply);

// "03" is worth sending only when the lamp status reports stored codes.
bool ShouldRequestStoredCodes(const MilStatus& status);

// Pending codes are independent of the stored-code count, so "07" follows every reply
// that could be read, even one reporting no stored codes.
bool ShouldRequestPendingCodes(const MilStatus& status);
