#pragma once

#include "adapter_link/core/AdapterLink.h"
#include "adapter_link/core/LinkState.h"
#include "adapter_link/core/TrafficListModel.h"
#include "adapter_link/core/TrafficLog.h"
#include "adapter_link/ui/AdapterConnection.h"
#include "live_data/core/DataLog.h"
#include "live_data/core/SensorCatalogue.h"
#include "live_data/core/SlotTable.h"
#include "live_data/ui/DataLogControls.h"
#include "live_data/ui/GaugePanels.h"
#include "live_data/ui/PollingTick.h"
#include "live_data/ui/SensorChoice.h"
#include "live_data/ui/StartStop.h"
#include "live_data/ui/StripChartControls.h"
#include "main_window/ui/HelpMenu.h"
#include "main_window/ui/SettingsLoader.h"
#include "main_window/ui/StartUp.h"
#include "main_window/ui/frmMain.h"
#include "platform/core/EventPump.h"
#include "platform/core/MSComm.h"
#include "platform/core/MessageBox.h"
#include "trouble_codes/ui/MakerChoice.h"
#include "trouble_codes/ui/TroubleCodeReader.h"

#include <functional>
#include <memory>

class Clock;

// Everything the running program is made of, built once and wired together. main()
// gives it the real platform; tests give it recorders and a fast clock.
class VantorqApp {
public:
    struct Platform {
        Clock& clock;
        EventPump pump;
        std::function<void()> endProcess;       // empty: end the process at once
        std::function<MessageBoxFn(QWidget*)> messageBox;  // empty: real message boxes
        frmAbout::OpenUrl openUrl;                         // empty: the desktop's handler
        DataLogControls::FolderDialog folderDialog;        // empty: the desktop's folder dialog
        PollingTick::SecondsSinceMidnight timeOfDay;       // empty: the system clock
    };

    explicit VantorqApp(Platform platform);

    // The start-up sequence: it shows the window and, unless this is the first run,
    // connects.
    void start();

    MSComm port;
    frmMain window;
    TrafficListModel trafficList;
    TrafficLog traffic;
    AdapterLink link;
    LinkState linkState;
    MessageBoxFn messageBox;
    AdapterConnection connection;
    TroubleCodeReader troubleCodeReader;
    MakerChoice makerChoice;
    HelpMenu helpMenu;
    SensorCatalogue catalogue;
    SlotTable slotTable;
    GaugePanels gaugePanels;
    DataLog dataLog;
    DataLogControls dataLogControls;
    StripChartControls chartControls;
    SensorChoice sensorChoice;
    StartStop startStop;
    PollingTick pollingTick;
    SettingsLoader settingsLoader;
    StartUp startUp;
};
