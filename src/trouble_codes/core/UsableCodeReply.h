#pragma once

#include <QString>

// Whether a reply to 03 (header "43") or 07 (header "47") is an answer the code list may
// show: some control unit answered under the header, codes or none. "NO DATA" is also the
// car's "none", but only where the lamp answer reported no stored codes; with stored codes
// reported it is no answer, nor is "?", a time-out or nothing. A refusal of 07
// ("7F 07 ..") is a car that keeps no pending codes, which is an answer; a refusal of 03
// is none.
bool IsUsableCodeReply(const QString& reply, const QString& header, bool codesReported);
