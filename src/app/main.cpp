/*
 * Builds the application object before the window and then runs the event loop; locals are
 * destroyed in reverse order, so the clock outlives the VantorqApp it is given to.
 */
#include "main_window/ui/VantorqApp.h"
#include "platform/core/Clock.h"
#include "platform/core/EventPump.h"
#include "platform/ui/QtJapanese.h"
#include "platform/ui/TerminationSignal.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantorq"));
    installQtJapanese(app);

    SystemClock clock;
    VantorqApp vantorq({clock, defaultEventPump(), {}, {}, {}, {}, {}});
    const TerminationSignal termination(vantorq.window);
    vantorq.start();
    return QApplication::exec();
}
