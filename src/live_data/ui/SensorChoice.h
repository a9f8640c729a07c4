#pragma once

#include "live_data/core/SlotTable.h"
#include "platform/core/modIniEdit.h"
#include "platform/core/MessageBox.h"

#include <QObject>

class DataSettingsPage;
class QRadioButton;

// The sensor list and Apply: which sensors the polling reads, stored in the settings
// file; read from it into the slot table at start, taken from the applied selection.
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

    // Any change of the user's selection, by click, key or drag: never more than
    // twenty, and Apply enabled. The items just selected are the ones let go.
    void lstSensor_Click(const QList<int>& justSelected);
    void Command5_Click();

private:
    int selectedCount() const;
    IniValues selectionValues() const;
    void slotsFromSelection();
    void selectFromCode(int row);

    DataSettingsPage& m_page;
    QRadioButton& m_stop;
    SlotTable& m_slots;
    MessageBoxFn m_messageBox;
    bool m_selectingFromCode = false;
};
