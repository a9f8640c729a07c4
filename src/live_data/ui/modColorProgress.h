#pragma once

#include <QtGlobal>

class QProgressBar;

// Sets the colour of a progress bar's bar; the colour is a 0x00BBGGRR value, the way
// the panel colours have always been written.
namespace modColorProgress {
int SetProgressBarColor(QProgressBar* bar, quint32 colour);
// The bar last coloured.
QProgressBar* lastColouredBar();
}
