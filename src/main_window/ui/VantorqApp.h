#pragma once

#include "adapter_link/core/AdapterLink.h"
#include "adapter_link/core/LinkState.h"
#include "adapter_link/core/TrafficListModel.h"
#include "adapter_link/core/TrafficLog.h"
#include "adapter_link/ui/AdapterConnection.h"
#include "main_window/ui/HelpMenu.h"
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
    };

    explicit VantorqApp(Platform platform);

    // What start-up does after the window is shown.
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
};
