// Developer tool: shows the main window and saves a picture of each tab and of the
// About box, so the layout can be looked at without clicking through it.
//   tab_screenshots <output folder>
#include "main_window/ui/VantorqApp.h"
#include "platform/core/Clock.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QThread>
#include <cstdio>

namespace {
void settle()
{
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

void save(QWidget& widget, const QString& file)
{
    widget.grab().save(file);
    std::printf("%s\n", qPrintable(file));
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QDir().mkpath(folder.path());

    SystemClock clock;
    // No box may wait for an answer here, and no connect is wanted: a first run.
    VantorqApp vantorq({clock, [] { QApplication::processEvents(); }, [] {},
                        [](QWidget*) { return [](MsgKind, const QString&) { return MsgAnswer::Ok; }; },
                        [](const QUrl&) {}, {}, {}});
    vantorq.start();
    for (int tab = 0; tab < vantorq.window.SSTab1->count(); ++tab) {
        vantorq.window.setTab(tab);
        settle();
        save(vantorq.window, folder.filePath(QStringLiteral("tab%1.png").arg(tab)));
    }
    vantorq.window.MVersionInfo->trigger();
    settle();
    save(*vantorq.helpMenu.aboutBox(), folder.filePath(QStringLiteral("about.png")));
    return 0;
}
