#pragma once

#include "live_data/core/UpdateRate.h"

#include <QObject>
#include <functional>

class AdapterLink;
class DataLogControls;
class LiveDataPage;
class SensorCatalogue;
class StripChartControls;
struct LinkState;
struct PanelReading;
struct SlotTable;

// One pass over the slot table per timer event: each used slot's request, decoded
// onto the next panel, into the log line and onto the chart; then the update rate.
// Stop takes effect after the request in hand.
class PollingTick : public QObject {
    Q_OBJECT
public:
    using SecondsSinceMidnight = std::function<float()>;

    PollingTick(LiveDataPage& page, const SensorCatalogue& catalogue, const SlotTable& slotTable,
                const LinkState& link, AdapterLink& adapter, DataLogControls& log, StripChartControls& chart,
                SecondsSinceMidnight clock = {}, QObject* parent = nullptr);

    void timAquire_Timer();

    bool blnPolling = false;

private:
    // False when the pass was called off after a request: the rest of its slots are not
    // polled, its unfinished log line is never written and it shows no update rate.
    bool pollPass();
    bool passCalledOff() const;
    void pollSlot(int slot, int panel);
    // False when a control refused part of the reading: the slot then counts as failed.
    bool show(const PanelReading& reading, int slot, int panel, const QString& pid);
    bool showNumeric(const PanelReading& reading, int panel);
    void showText(const PanelReading& reading, int panel);

    LiveDataPage& m_page;
    const SensorCatalogue& m_catalogue;
    const SlotTable& m_slots;
    const LinkState& m_link;
    AdapterLink& m_adapter;
    DataLogControls& m_log;
    StripChartControls& m_chart;
    SecondsSinceMidnight m_clock;
    UpdateRate m_rate;
};
