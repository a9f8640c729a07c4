#pragma once

#include "live_data/core/PanelReading.h"

#include <QLocale>
#include <QString>

#include <optional>

// Decodes the adapter's raw reply to "01" & pid. Only an answer to that PID is a reading:
// the data come from the first line that begins with the response code "41" and the PID
// (either case), so status lines before it ("SEARCHING...", "BUS INIT: ...OK") are passed
// over and, when several control units answer, the first answer counts. The tokens, the
// last data position and the data bytes are those of that line alone.
//
// Nullopt is a failed reading: no such line (a status word, "?", a negative response, an
// answer to another PID, "ComPort Timeout", nothing at all), or a line that does not hold
// what the PID's reading needs.
std::optional<PanelReading> DecodeReply(const QString& pid, const QString& reply,
                                        const QLocale& locale = QLocale::system());
