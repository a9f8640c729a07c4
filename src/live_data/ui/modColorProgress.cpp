/*
 * Recolours a progress bar through its palette's highlight role and remembers it in a guarded
 * pointer, which reads null once the bar is destroyed.
 */
#include "live_data/ui/modColorProgress.h"

#include <QPointer>
#include <QProgressBar>

namespace modColorProgress {

namespace {
QPointer<QProgressBar> lngBarHwnd;
}

int SetProgressBarColor(QProgressBar* bar, quint32 colour)
{
    lngBarHwnd = bar;
    QPalette palette = bar->palette();
    // The low byte is red: 0x0000C0FF gives red 255, green 192, blue 0.
    palette.setColor(QPalette::Highlight, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    bar->setPalette(palette);
    return 0;
}

QProgressBar* lastColouredBar()
{
    return lngBarHwnd.data();
}

}
