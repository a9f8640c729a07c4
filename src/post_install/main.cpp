#include "platform/core/EventPump.h"
#include "platform/ui/QtJapanese.h"
#include "post_install/core/linux/LinuxQuilletSystem.h"
#include "post_install/core/linux/ThreadSleep.h"
#include "post_install/ui/QuilletErrorBox.h"
#include "post_install/ui/frmQuillet.h"

#include <QApplication>

#include <cstdlib>

// The run ends by itself once both windows are closed, so no event loop is entered. A
// Vantorq that could not be started makes the exit status a failure, for whatever ran
// the setup.
// Vantorq is started from this executable's own folder, where it is built and installed
// beside quillet; VANTORQ_HOME names where Vantorq keeps its files, not where it lives.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    installQtJapanese(app);

    LinuxQuilletSystem host;
    const QuilletSystem system = host.system(threadSleep(), defaultEventPump(), quilletErrorBox());

    frmQuillet form(system, PlatformNames::forLinux(), QCoreApplication::applicationDirPath());
    return form.Form_Load() ? EXIT_SUCCESS : EXIT_FAILURE;
}
