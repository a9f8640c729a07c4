#include "live_data/ui/SensorChoice.h"

#include "live_data/ui/DataSettingsPage.h"
#include "platform/core/modIniEdit.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString kTooMany = QStringLiteral("同時に選択できるセンサーは20個までです。");
const QString kNotSaved = QStringLiteral("センサーの選択を setting.ini に保存できませんでした。"
                                         "この選択はプログラムを終了するまで有効です。");
const QString kSection = QStringLiteral("Sensors");
}

SensorChoice::SensorChoice(DataSettingsPage& page, QRadioButton& stop, SlotTable& slotTable,
                           MessageBoxFn messageBox, QObject* parent)
    : QObject(parent), m_page(page), m_stop(stop), m_slots(slotTable), m_messageBox(std::move(messageBox))
{
    // Only the user's changes count: selecting items from code is no choice of the user's.
    connect(m_page.lstSensor->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (m_selectingFromCode)
                    return;
                QList<int> rows;
                for (const QModelIndex& index : selected.indexes())
                    rows << index.row();
                lstSensor_Click(rows);
            });
    connect(m_page.Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

void SensorChoice::FillSensorList(const QStringList& names)
{
    m_page.lstSensor->clear();
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QListWidgetItem(names[i], m_page.lstSensor);
        item->setData(Qt::UserRole, i);
    }
}

int SensorChoice::selectedCount() const
{
    return static_cast<int>(m_page.lstSensor->selectedItems().size());
}

void SensorChoice::lstSensor_Click(const QList<int>& justSelected)
{
    if (selectedCount() > kMostChosen) {
        // Let go of the newest first, so a click takes back just the item clicked and a
        // key or drag that took many keeps the first of them up to the limit.
        m_selectingFromCode = true;
        for (auto row = justSelected.rbegin(); row != justSelected.rend() && selectedCount() > kMostChosen; ++row)
            m_page.lstSensor->item(*row)->setSelected(false);
        m_selectingFromCode = false;
        m_messageBox(MsgKind::Notice, kTooMany);
    }
    m_page.Command5->setEnabled(true);
}

void SensorChoice::selectFromCode(int row)
{
    m_selectingFromCode = true;
    m_page.lstSensor->item(row)->setSelected(true);
    m_selectingFromCode = false;
}

// The table is built from the selection itself: it is what the file holds once the
// write went through, and when the file could not take it the choice still counts for
// this run.
void SensorChoice::Command5_Click()
{
    m_stop.setChecked(true);
    m_page.Command5->setEnabled(false);
    const bool saved = WriteIniValues(kSection, selectionValues());
    slotsFromSelection();
    if (!saved)
        m_messageBox(MsgKind::Warning, kNotSaved);
}

IniValues SensorChoice::selectionValues() const
{
    IniValues values;
    for (int i = 0; i < m_page.lstSensor->count(); ++i) {
        const QListWidgetItem* item = m_page.lstSensor->item(i);
        values.append({QString::number(item->data(Qt::UserRole).toInt()),
                       item->isSelected() ? QStringLiteral("1") : QStringLiteral("0")});
    }
    return values;
}

void SensorChoice::slotsFromSelection()
{
    m_slots.clear();
    int n = 0;
    for (int i = 0; i < m_page.lstSensor->count(); ++i) {
        const QListWidgetItem* item = m_page.lstSensor->item(i);
        if (item->isSelected())
            m_slots.intSlotSensor[n++] = static_cast<short>(item->data(Qt::UserRole).toInt());
    }
}

void SensorChoice::RestoreChoice(int limit)
{
    // One read of the file for all the keys: a large file would otherwise be read once
    // per sensor of the catalogue.
    QStringList keys;
    for (int i = 0; i < m_page.lstSensor->count(); ++i)
        keys << QString::number(i);
    const QStringList stored = ReadIniValues(kSection, keys);
    m_slots.clear();
    int n = 0;
    for (int i = 0; i < m_page.lstSensor->count() && n < limit; ++i) {
        if (stored[i] != QLatin1String("1"))
            continue;
        selectFromCode(i);
        m_slots.intSlotSensor[n++] = static_cast<short>(i);
    }
}
