#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures are drawn, not loaded, so none can go missing.
namespace AppImages {

QPixmap applicationIconPixmap();   // 48 x 48
QIcon applicationIcon();
QPixmap connectingBanner();        // 256 x 64, "接続中.." black on yellow
QPixmap connectedBanner();         // 256 x 64, "接続 OK" black on green
QPixmap lampLit();                 // 58 x 39, amber check-engine outline
QPixmap lampUnlit();               // 55 x 37, light grey check-engine outline

}
