#pragma once

#include <QList>
#include <QStringList>
#include <QVector>

// The used slots among those polled (0 to 19) of a slot table given as catalogue
// indices, -1 for none: what the log header, its first and last cell and the chart
// legend are made from.
QList<int> UsedSlots(const QVector<int>& intSlotSensor);

// The catalogue names of those slots' sensors, in slot order.
QStringList UsedSlotNames(const QVector<int>& intSlotSensor, const QStringList& strSensorName);
