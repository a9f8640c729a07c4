// Developer tool: shows the main window and saves a picture of each tab, so the
// layout can be looked at without clicking through it.
//   tab_screenshots <output folder>
#include "main_window/ui/frmMain.h"
#include "platform/core/MSComm.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QThread>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    MSComm port;
    frmMain window(port, [] {});
    window.show();
    for (int tab = 0; tab < window.SSTab1->count(); ++tab) {
        window.setTab(tab);
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        const QString file = QDir(folder).filePath(QStringLiteral("tab%1.png").arg(tab));
        window.grab().save(file);
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
