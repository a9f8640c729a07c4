#include "live_data/ui/PollingTick.h"

#include "adapter_link/core/AdapterLink.h"
#include "adapter_link/core/LinkState.h"
#include "live_data/core/DecodeReply.h"
#include "live_data/core/SensorCatalogue.h"
#include "live_data/core/SlotTable.h"
#include "live_data/ui/DataLogControls.h"
#include "live_data/ui/GaugeBar.h"
#include "live_data/ui/LiveDataPage.h"
#include "live_data/ui/PanelFrame.h"
#include "live_data/ui/StripChartControls.h"

#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTime>

namespace {
float timeOfDay()
{
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}
}

PollingTick::PollingTick(LiveDataPage& page, const SensorCatalogue& catalogue, const SlotTable& slotTable,
                         const LinkState& link, AdapterLink& adapter, DataLogControls& log,
                         StripChartControls& chart, SecondsSinceMidnight clock, QObject* parent)
    : QObject(parent), m_page(page), m_catalogue(catalogue), m_slots(slotTable), m_link(link), m_adapter(adapter),
      m_log(log), m_chart(chart), m_clock(clock ? std::move(clock) : SecondsSinceMidnight(timeOfDay))
{
}

void PollingTick::timAquire_Timer()
{
    // A timer event that comes due while a tick lets events run finds it still going.
    if (blnPolling)
        return;
    blnPolling = true;
    if (!m_link.blnConnected) {
        blnPolling = false;
        return;
    }
    m_log.TickStarted();
    if (pollPass())
        m_page.Label2->setText(UpdateRate::Text(m_rate.next(m_clock())));
    blnPolling = false;
    m_log.TickEnded();
}

bool PollingTick::pollPass()
{
    m_chart.StartTick();
    int panel = 0;
    for (int slot = 0; slot < SlotTable::kPolled; ++slot) {
        // Read afresh for every slot: Apply may rebuild the table while a request waits.
        if (m_slots.intSlotSensor[slot] == SlotTable::kNone)
            continue;
        pollSlot(slot, panel);
        ++panel;
        if (passCalledOff())
            return false;
    }
    return true;
}

// Stop, chosen while the request waited (by the user, by Apply, by a port change or by
// a port that failed), or a link that is no longer connected, ends the pass after the
// request in hand: a silent adapter would otherwise hold Stop up for a time-out per slot.
bool PollingTick::passCalledOff() const
{
    return m_page.optStart[1]->isChecked() || !m_link.blnConnected;
}

void PollingTick::pollSlot(int slot, int panel)
{
    const int sensor = m_slots.intSlotSensor[slot];
    const QString pid = m_catalogue.strSensorPid(sensor);
    // The name goes up before the request, so a failed reading shows the new name over
    // the panel's previous value.
    m_page.FrameItem[panel]->setTitle(m_catalogue.strSensorName(sensor));
    const QString reply = m_adapter.SendCommand(QStringLiteral("01") + pid);
    bool decoded = false;
    if (const std::optional<PanelReading> reading = DecodeReply(pid, reply))
        decoded = show(*reading, slot, panel, pid);
    if (!decoded)
        m_log.LogValue(slot, QStringLiteral("Error"), QStringLiteral("x"));
}

bool PollingTick::show(const PanelReading& reading, int slot, int panel, const QString& pid)
{
    if (reading.numeric) {
        if (!showNumeric(reading, panel))
            return false;
    } else {
        showText(reading, panel);
    }
    m_log.LogValue(slot, reading.logValue, reading.logExtra);
    if (reading.chartValue)
        m_chart.PlotChart(pid, panel, *reading.chartValue);
    return true;
}

bool PollingTick::showNumeric(const PanelReading& reading, int panel)
{
    QProgressBar* bar = m_page.ProgressBar1[panel];
    GaugeBar::setMax(bar, reading.barMax);
    if (!GaugeBar::setValue(bar, reading.barValue))
        return false;
    m_page.lblData[panel]->setText(reading.dataCaption);
    m_page.lblDataSupp[panel]->hide();
    bar->show();
    return true;
}

void PollingTick::showText(const PanelReading& reading, int panel)
{
    QLabel* supplement = m_page.lblDataSupp[panel];
    if (reading.suppVisible) {
        supplement->setText(reading.suppCaption);
        supplement->show();
    } else {
        supplement->hide();
    }
    m_page.ProgressBar1[panel]->setVisible(reading.barVisible);
    m_page.lblData[panel]->setText(reading.dataCaption);
}
