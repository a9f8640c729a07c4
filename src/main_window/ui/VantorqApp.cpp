#include "main_window/ui/VantorqApp.h"

#include "adapter_link/core/TrafficFile.h"
#include "adapter_link/ui/CommSettingsPage.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/QtMessageBox.h"

namespace {
MessageBoxFn chooseMessageBox(const VantorqApp::Platform& platform, QWidget* window)
{
    return platform.messageBox ? platform.messageBox(window) : qtMessageBox(window);
}
}

VantorqApp::VantorqApp(Platform platform)
    : window(port, platform.endProcess),
      traffic(trafficList, TrafficFile(programFile(QStringLiteral("rawdata.txt")))),
      link(port, traffic, platform.clock, platform.pump),
      messageBox(chooseMessageBox(platform, &window)),
      connection(window, link, traffic, linkState, messageBox),
      troubleCodeReader(*window.troubleCodes, link, messageBox),
      makerChoice(*window.troubleCodes)
{
    window.comm->showTraffic(traffic);
}

void VantorqApp::start()
{
    makerChoice.LoadMakerList();
}
