#pragma once

#include "live_data/core/PanelReading.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// Decodes the answer to "01" & pid: what the panel, the log cell and the chart receive.
// tokens are the answer line's tokens and lastDataPosition their LastDataPosition. Nullopt
// is an answer without data: a last data position below 2, one below what the PID's
// reading needs, a PID without a decoder, or an answer that lacks a token the reading
// needs. The panel then keeps what it showed and the log cell reads "Error".
std::optional<PanelReading> DecodeReading(const QString& pid, const QStringList& tokens,
                                          int lastDataPosition,
                                          const QLocale& locale = QLocale::system());
