#pragma once

#include <QString>

// Whether a reply to 03 (header "43") or 07 (header "47") is an answer the code list may
// show: some control unit answered under the header, codes or none. "NO DATA" is also the
// car's "none", but only where the lamp answer reported no stored codes; with stored codes
// reported it is no answer, nor is a refusal ("7F 03 ..."), "?", a time-out or nothing.
bool IsUsableCodeReply(const QString& reply, const QString& header, bool codesReported);
