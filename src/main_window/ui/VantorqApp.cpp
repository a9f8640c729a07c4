/*
 * Builds the program's objects, hands each the ones it works with, and joins them by signals. An
 * empty entry in the platform is replaced by the real desktop service before anything receives it.
 * After construction, start() runs the start-up sequence, which may already connect to the adapter
 * and therefore relies on the signal handlers made in the constructor.
 */
#include "main_window/ui/VantorqApp.h"

#include "adapter_link/core/TrafficFile.h"
#include "adapter_link/ui/CommSettingsPage.h"
#include "live_data/ui/LiveDataPage.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/QtMessageBox.h"

#include <QDesktopServices>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>

namespace {
MessageBoxFn chooseMessageBox(const VantorqApp::Platform& platform, QWidget* window)
{
    return platform.messageBox ? platform.messageBox(window) : qtMessageBox(window);
}

DataLogControls::FolderDialog chooseFolderDialog(const VantorqApp::Platform& platform, QWidget* window)
{
    if (platform.folderDialog)
        return platform.folderDialog;
    // The dialog is bound to the window by pointer, so the returned function must not be called
    // after the window is gone.
    return [window] { return DataLogControls::BrowseForFolder(window); };
}

frmAbout::OpenUrl chooseOpenUrl(const VantorqApp::Platform& platform)
{
    if (platform.openUrl)
        return platform.openUrl;
    return [](const QUrl& url) { QDesktopServices::openUrl(url); };
}
}

// Members are built in the order the class declares them, not the order written here. The port
// comes before the window that refers to it, and the window before everything that takes its
// controls. The catalogue, slot table, data log and link state are default-built, yet declared
// ahead of their users. Moving a declaration can hand a constructor an object that does not exist
// yet.
VantorqApp::VantorqApp(Platform platform)
    : window(port, platform.endProcess),
      traffic(trafficList, TrafficFile(programFile(QStringLiteral("rawdata.txt")))),
      link(port, traffic, platform.clock, platform.pump),
      messageBox(chooseMessageBox(platform, &window)),
      connection({*window.comm, *window.Melmauto, *window.timPicture, *window.timConnected,
                  *window.liveData->picConnect, *window.picConnecting, *window.picConnected},
                 port, link, traffic, linkState, messageBox),
      troubleCodeReader(*window.troubleCodes, link, linkState, messageBox),
      makerChoice(*window.troubleCodes),
      helpMenu(window, chooseOpenUrl(platform)),
      gaugePanels(*window.liveData),
      dataLogControls(*window.dataSettings, dataLog, messageBox, chooseFolderDialog(platform, &window)),
      chartControls(*window.chart),
      sensorChoice(*window.dataSettings, *window.liveData->optStart[1], slotTable, messageBox),
      startStop(window, slotTable, linkState, catalogue, gaugePanels, dataLogControls, chartControls,
                messageBox),
      pollingTick(*window.liveData, catalogue, slotTable, linkState, link, dataLogControls, chartControls,
                  platform.timeOfDay),
      settingsLoader(window, catalogue, sensorChoice, makerChoice, platform.pump, messageBox),
      startUp(window, gaugePanels, settingsLoader, connection, platform.pump)
{
    window.comm->showTraffic(traffic);
    // Checks the button as a click would, so whatever follows its change of state runs here too;
    // if it is already checked, nothing changes.
    QObject::connect(&connection, &AdapterConnection::connectionLost, &window,
                     [this] { window.liveData->optStart[1]->setChecked(true); });
    QObject::connect(&connection, &AdapterConnection::commSettingsWanted, &window,
                     [this] { window.setTab(frmMain::TabComm); });
    // The window emits this at the start of its unload, and the handler runs before the emit
    // returns, so the link is closed before the window closes the port and ends the process.
    QObject::connect(&window, &frmMain::unloading, &window, [this] { link.closePort(); });
    // With the tick object as context, the connection ends when that object is destroyed, which
    // happens before the window and its timer go.
    QObject::connect(window.timAquire, &QTimer::timeout, &pollingTick, [this] { pollingTick.timAquire_Timer(); });
}

void VantorqApp::start()
{
    startUp.Load();
}
