#pragma once

#include "platform/core/MessageBox.h"

#include <QObject>
#include <QVector>

class DataLogControls;
class DataSettingsPage;
class GaugePanels;
class LiveDataPage;
class QTimer;
class SensorCatalogue;
class StripChartControls;
class frmMain;
struct LinkState;
struct SlotTable;

// Start and Stop of polling: Start readies the panels, the log file and the chart
// before the first tick can come; a running tick ends after its request in hand.
class StartStop : public QObject {
    Q_OBJECT
public:
    StartStop(frmMain& window, const SlotTable& slotTable, const LinkState& link, const SensorCatalogue& catalogue,
              GaugePanels& panels, DataLogControls& log, StripChartControls& chart, MessageBoxFn messageBox,
              QObject* parent = nullptr);

    void optStart_Click(int index);

private:
    // Start cannot run: the tab where the user mends that, the notice, and Stop again.
    void refuseStart(int tab, const QString& notice);
    void start();
    QVector<int> slotTable() const;

    frmMain& m_window;
    const SlotTable& m_slots;
    const LinkState& m_link;
    const SensorCatalogue& m_catalogue;
    GaugePanels& m_panels;
    DataLogControls& m_log;
    StripChartControls& m_chart;
    MessageBoxFn m_messageBox;
};
