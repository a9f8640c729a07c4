#pragma once

#include "live_data/core/SlotTable.h"
#include "platform/core/MessageBox.h"

#include <QObject>

class DataSettingsPage;
class QRadioButton;

// The sensor list and Apply: which sensors the polling reads, stored in the settings
// file and read back from it into the slot table.
class SensorChoice : public QObject {
    Q_OBJECT
public:
    static constexpr int kMostChosen = 20;

    SensorChoice(DataSettingsPage& page, QRadioButton& stop, SlotTable& slotTable, MessageBoxFn messageBox,
                 QObject* parent = nullptr);

    void FillSensorList(const QStringList& names);
    // Rebuilds the slot table from the settings file and selects the chosen items;
    // `limit` sensors at most are taken.
    void RestoreChoice(int limit);

    void lstSensor_Click();
    void Command5_Click();

private:
    int selectedCount() const;

    DataSettingsPage& m_page;
    QRadioButton& m_stop;
    SlotTable& m_slots;
    MessageBoxFn m_messageBox;
};
