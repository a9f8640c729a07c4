#pragma once

#include "live_data/core/DecoderRow.h"

#include <QString>

// The decoder of a PID: the first row whose PID equals the text exactly, with case (the
// catalogue holds upper-case hex letters), tried in catalogue order. nullptr when no
// decoder has that PID.
const DecoderRow* FindDecoder(const QString& pid);
