#pragma once

#include "platform/core/EventPump.h"
#include "platform/core/MessageBox.h"

class MakerChoice;
class SensorCatalogue;
class SensorChoice;
class frmMain;

// Reads every setting once at start and applies it to the controls of the part of the
// program that owns it, as if the user had made each choice.
class SettingsLoader {
public:
    SettingsLoader(frmMain& window, const SensorCatalogue& catalogue, SensorChoice& sensors,
                   MakerChoice& makers, EventPump pump, MessageBoxFn messageBox);

    void LoadSettings();

private:
    bool restorePort();
    void restoreSpeed();
    void restoreLog();
    void askForPortOnFirstRun();

    frmMain& m_window;
    const SensorCatalogue& m_catalogue;
    SensorChoice& m_sensors;
    MakerChoice& m_makers;
    EventPump m_pump;
    MessageBoxFn m_messageBox;
};
