#pragma once

#include "platform/core/EventPump.h"

class AdapterConnection;
class GaugePanels;
class SettingsLoader;
class frmMain;

// What happens once when the program starts: empty panels, the window, the settings,
// the connecting banner, and the connect unless the user is to set the port first.
class StartUp {
public:
    StartUp(frmMain& window, GaugePanels& panels, SettingsLoader& loader, AdapterConnection& connection,
            EventPump pump);

    void Load();

private:
    frmMain& m_window;
    GaugePanels& m_panels;
    SettingsLoader& m_loader;
    AdapterConnection& m_connection;
    EventPump m_pump;
};
