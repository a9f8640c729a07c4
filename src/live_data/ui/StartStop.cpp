#include "live_data/ui/StartStop.h"

#include "adapter_link/core/LinkState.h"
#include "live_data/core/SensorCatalogue.h"
#include "live_data/core/SlotTable.h"
#include "live_data/core/UsedSlots.h"
#include "live_data/ui/DataLogControls.h"
#include "live_data/ui/DataSettingsPage.h"
#include "live_data/ui/GaugePanels.h"
#include "live_data/ui/LiveDataPage.h"
#include "live_data/ui/StripChartControls.h"
#include "main_window/core/modGeneral.h"
#include "main_window/ui/frmMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVector>

namespace {
const QString kChooseSensors = QStringLiteral("監視するセンサーを選択してください。");
const QString kNotConnected = QStringLiteral("アダプターに接続されていません。通信設定タブで接続してください。");
}

StartStop::StartStop(frmMain& window, const SlotTable& slotTable, const LinkState& link,
                     const SensorCatalogue& catalogue, GaugePanels& panels, DataLogControls& log,
                     StripChartControls& chart, MessageBoxFn messageBox, QObject* parent)
    : QObject(parent), m_window(window), m_slots(slotTable), m_link(link), m_catalogue(catalogue), m_panels(panels),
      m_log(log), m_chart(chart), m_messageBox(std::move(messageBox))
{
    // Selecting Stop from code (Apply, a port change) stops polling as the user's click does.
    for (int index = 0; index < 2; ++index)
        connect(m_window.liveData->optStart[index], &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                optStart_Click(index);
        });
}

void StartStop::optStart_Click(int index)
{
    if (!m_slots.anyUsed() && m_window.liveData->optStart[0]->isChecked()) {
        refuseStart(frmMain::TabDataSettings, kChooseSensors);
        return;
    }
    if (index == 1) {
        m_window.timAquire->stop();
        m_window.dataSettings->chkLog->setEnabled(true);
        return;
    }
    // Without a connected link the ticks would poll nothing and the run would stand
    // there blank, with no word why.
    if (!m_link.blnConnected) {
        refuseStart(frmMain::TabComm, kNotConnected);
        return;
    }
    start();
}

void StartStop::refuseStart(int tab, const QString& notice)
{
    m_window.setTab(tab);
    m_messageBox(MsgKind::Notice, notice);
    m_window.liveData->optStart[1]->setChecked(true);
}

void StartStop::start()
{
    m_panels.ResetPanels();
    m_window.timAquire->start();
    m_window.dataSettings->chkLog->setEnabled(false);
    bool logReady = true;
    if (m_window.dataSettings->chkLog->isChecked()) {
        EnsureFolder(m_window.dataSettings->Text1->text());
        logReady = m_log.OpenLogFile(slotTable(), m_catalogue.names());
    }
    m_chart.ResetChart(UsedSlotNames(slotTable(), m_catalogue.names()));
    // Only now, and the notice itself comes after Start's event: the ticks it lets run
    // find the run ready.
    if (!logReady)
        m_log.ReportLogNotCreated();
}

QVector<int> StartStop::slotTable() const
{
    return QVector<int>(m_slots.intSlotSensor.begin(), m_slots.intSlotSensor.end());
}
