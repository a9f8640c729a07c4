/*
 * Scans the polled head of a slot table for entries in use, and looks up their names through the
 * same scan.
 */
#include "live_data/core/UsedSlots.h"

#include "live_data/core/SlotTable.h"

QList<int> UsedSlots(const QVector<int>& intSlotSensor)
{
    QList<int> used;
    const int polled = qMin(SlotTable::kPolled, static_cast<int>(intSlotSensor.size()));
    for (int slot = 0; slot < polled; ++slot) {
        if (intSlotSensor[slot] != SlotTable::kNone)
            used << slot;
    }
    return used;
}

QStringList UsedSlotNames(const QVector<int>& intSlotSensor, const QStringList& strSensorName)
{
    QStringList names;
    // value() gives an empty name for an index outside the catalogue, so names and used slots stay
    // paired.
    for (int slot : UsedSlots(intSlotSensor))
        names << strSensorName.value(intSlotSensor[slot]);
    return names;
}
