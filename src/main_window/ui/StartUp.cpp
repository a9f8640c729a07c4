#include "main_window/ui/StartUp.h"

#include "adapter_link/ui/AdapterConnection.h"
#include "live_data/ui/GaugePanels.h"
#include "live_data/ui/LiveDataPage.h"
#include "platform/core/modIniEdit.h"
#include "main_window/ui/SettingsLoader.h"
#include "main_window/ui/frmMain.h"

#include <QAction>
#include <QLabel>

StartUp::StartUp(frmMain& window, GaugePanels& panels, SettingsLoader& loader, AdapterConnection& connection,
                 EventPump pump)
    : m_window(window), m_panels(panels), m_loader(loader), m_connection(connection), m_pump(std::move(pump))
{
}

void StartUp::Load()
{
    // Panels moved in an earlier run start again in the places of their own numbers.
    m_panels.resetArrangement();
    m_panels.ResetPanels();
    m_window.show();
    m_loader.LoadSettings();

    m_window.liveData->picConnect->show();
    m_pump();

    if (ReadIni(QStringLiteral("Protocol"), QStringLiteral("Initialize")) == QLatin1String("Off"))
        m_window.Melmauto->setChecked(false);

    // On the first run the communication tab is up, waiting for the user's port; the
    // user may also have chosen it while the window was being painted.
    if (m_window.tab() != frmMain::TabComm)
        m_connection.btnReConnect_Click();
}
