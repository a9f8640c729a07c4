#pragma once

#include "live_data/core/ReadingNumber.h"

#include <QtGlobal>

// The formulas that turn a data byte (0 to 255) or a 16-bit value (0 to 65535) into a
// reading. Each keeps the order of operations and the numeric type that the readings have
// always been computed with: merging steps or tidying a constant changes the digits users
// see and compare with earlier logs.

// Whole numbers.
ReadingNumber WholeCount(qint32 raw);
ReadingNumber TimesThree(qint32 raw);
ReadingNumber TimesTen(qint32 raw);
ReadingNumber MinusForty(qint32 raw);

// Percentages of a byte's range.
ReadingNumber WholePercent(qint32 a);
ReadingNumber ExactPercent(qint32 a);

// Other one-byte readings.
ReadingNumber TimingAdvance(qint32 a);
ReadingNumber FuelTrim(qint32 trimByte);
ReadingNumber EgrError(qint32 a);
ReadingNumber OxygenSensorVoltage(qint32 a);

// Two-byte readings.
ReadingNumber EngineSpeed(qint32 ab);
ReadingNumber AirFlowRate(qint32 ab);
ReadingNumber FuelRailPressure(qint32 ab);
ReadingNumber VaporPressure(qint32 ab);
ReadingNumber CatalystTemperature(qint32 ab);
ReadingNumber EcuVoltage(qint32 ab);
ReadingNumber AbsoluteLoad(qint32 ab);
ReadingNumber EquivalenceRatio(qint32 ab);
ReadingNumber WideRangeVoltage(qint32 cd);
ReadingNumber WideRangeCurrent(qint32 cd);
