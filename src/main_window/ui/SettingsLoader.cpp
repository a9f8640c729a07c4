#include "main_window/ui/SettingsLoader.h"

#include "adapter_link/ui/CommSettingsPage.h"
#include "live_data/core/SensorCatalogue.h"
#include "live_data/core/SlotTable.h"
#include "live_data/ui/DataSettingsPage.h"
#include "live_data/ui/SensorChoice.h"
#include "platform/core/Cp932.h"
#include "platform/core/modIniEdit.h"
#include "main_window/ui/frmMain.h"
#include "platform/core/ProgramFolder.h"
#include "trouble_codes/ui/MakerChoice.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {
const QString kPortSection = QStringLiteral("COMPort");
const QString kFirstRunNotice =
    QStringLiteral("デバイスのCOMポート番号と通信速度を設定し、接続ボタンを押してください。");

// A stored choice from 1 to count, or 0 when the text names none of the buttons.
int storedChoice(const QString& value, int count)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= count ? n : 0;
}
}

SettingsLoader::SettingsLoader(frmMain& window, const SensorCatalogue& catalogue, SensorChoice& sensors,
                               MakerChoice& makers, EventPump pump, MessageBoxFn messageBox)
    : m_window(window), m_catalogue(catalogue), m_sensors(sensors), m_makers(makers), m_pump(std::move(pump)),
      m_messageBox(std::move(messageBox))
{
}

void SettingsLoader::LoadSettings()
{
    m_sensors.FillSensorList(m_catalogue.names());

    const bool blnFirstRun = restorePort();
    restoreSpeed();
    m_sensors.RestoreChoice(SlotTable::kPolled);
    restoreLog();
    m_makers.LoadMakerList();
    if (blnFirstRun)
        askForPortOnFirstRun();
}

bool SettingsLoader::restorePort()
{
    const QString value = ReadIni(kPortSection, QStringLiteral("Port"));
    const int port = storedChoice(value, CommSettingsPage::kPortCount);
    // Selecting a button runs the port choice whenever it changes the selection.
    m_window.comm->Option1[port > 0 ? port - 1 : 0]->setChecked(true);
    if (port == 0)
        WriteIni(kPortSection, QStringLiteral("Port"), QStringLiteral("1"));
    // A value that names no button is mended like a missing one, but only a missing
    // port makes a first run.
    return value.isEmpty();
}

void SettingsLoader::restoreSpeed()
{
    const int speed = storedChoice(ReadIni(kPortSection, QStringLiteral("Speed")), CommSettingsPage::kSpeedCount);
    m_window.comm->Option2[speed > 0 ? speed - 1 : 0]->setChecked(true);
    if (speed == 0)
        WriteIni(kPortSection, QStringLiteral("Speed"), QStringLiteral("1"));
}

void SettingsLoader::restoreLog()
{
    if (ReadIni(QStringLiteral("Log"), QStringLiteral("Enable")) == QLatin1String("1"))
        m_window.dataSettings->chkLog->setChecked(true);
    // The box is the folder's name; nothing writes it back to the settings file.
    const QString folder = Cp932::withoutTwinMarks(ReadIni(QStringLiteral("Log"), QStringLiteral("FileLocation")));
    m_window.dataSettings->Text1->setText(folder.isEmpty() ? programFile(QStringLiteral("Log")) : folder);
}

void SettingsLoader::askForPortOnFirstRun()
{
    m_window.setTab(frmMain::TabComm);
    m_pump();
    m_messageBox(MsgKind::Notice, kFirstRunNotice);
}
