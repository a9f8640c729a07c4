#include "main_window/ui/VantorqApp.h"

#include "adapter_link/core/TrafficFile.h"
#include "adapter_link/ui/CommSettingsPage.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/QtMessageBox.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
MessageBoxFn chooseMessageBox(const VantorqApp::Platform& platform, QWidget* window)
{
    return platform.messageBox ? platform.messageBox(window) : qtMessageBox(window);
}

frmAbout::OpenUrl chooseOpenUrl(const VantorqApp::Platform& platform)
{
    if (platform.openUrl)
        return platform.openUrl;
    return [](const QUrl& url) { QDesktopServices::openUrl(url); };
}
}

VantorqApp::VantorqApp(Platform platform)
    : window(port, platform.endProcess),
      traffic(trafficList, TrafficFile(programFile(QStringLiteral("rawdata.txt")))),
      link(port, traffic, platform.clock, platform.pump),
      messageBox(chooseMessageBox(platform, &window)),
      connection(window, link, traffic, linkState, messageBox),
      troubleCodeReader(*window.troubleCodes, link, messageBox),
      makerChoice(*window.troubleCodes),
      helpMenu(window, chooseOpenUrl(platform))
{
    window.comm->showTraffic(traffic);
}

void VantorqApp::start()
{
    makerChoice.LoadMakerList();
}
