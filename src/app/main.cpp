#include "adapter_link/core/AdapterLink.h"
#include "adapter_link/core/LinkState.h"
#include "adapter_link/core/TrafficFile.h"
#include "adapter_link/core/TrafficListModel.h"
#include "adapter_link/core/TrafficLog.h"
#include "adapter_link/ui/AdapterConnection.h"
#include "adapter_link/ui/CommSettingsPage.h"
#include "main_window/ui/frmMain.h"
#include "platform/core/Clock.h"
#include "platform/core/EventPump.h"
#include "platform/core/MSComm.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/QtMessageBox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantorq"));

    MSComm port;
    frmMain window(port);
    const MessageBoxFn messageBox = qtMessageBox(&window);

    TrafficListModel trafficList;
    TrafficLog traffic(trafficList, TrafficFile(programFile(QStringLiteral("rawdata.txt"))));
    window.comm->showTraffic(traffic);

    SystemClock clock;
    AdapterLink link(port, traffic, clock, defaultEventPump());
    LinkState linkState;
    AdapterConnection connection(window, link, traffic, linkState, messageBox);

    window.show();
    return QApplication::exec();
}
