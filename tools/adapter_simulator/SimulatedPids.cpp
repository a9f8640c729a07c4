/*
 * Encodes an engine state as the data bytes of live-data replies, driven by one table that gives
 * each PID its length and its formula. dataBytes() looks up the row, runs the formula and splits
 * the number into bytes; pids() lists the same table, from which SimulatedCar builds its support
 * bitmaps, so a new row is both answered and announced. The car answers 0x01 and the multiples of
 * 0x20 itself, without asking this table.
 */
#include "SimulatedPids.h"

#include "EngineState.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// The formula is a plain function pointer, so a lambda in the table cannot capture anything.
// byteCount must cover the packed value, at most 4 bytes; higher bytes would be dropped from the
// reply.
struct PidRow {
    int pid;
    int byteCount;
    // The data bytes packed big-endian: the last byte of the reply is the lowest.
    quint32 (*value)(const EngineState&);
};

// Rounds to the nearest whole number and holds it within one byte: -3 gives 0 and 300 gives 255
// instead of wrapping round to 44.
quint32 byteOf(double value)
{
    return quint32(std::clamp(std::lround(value), 0L, 255L));
}

// The two-byte counterpart of byteOf(): 3000 rpm times 4 gives 12000, and anything above 65535
// stays at 65535.
quint32 wordOf(double value)
{
    return quint32(std::clamp(std::lround(value), 0L, 65535L));
}

// Does not mask its parts, so low must fit in one byte or it would spill into high.
quint32 pair(quint32 high, quint32 low)
{
    return high << 8 | low;
}

quint32 twoWords(quint32 high, quint32 low)
{
    return high << 16 | low;
}

// Scales 0 to 100 % onto 0 to 255: 50 % is 127.5 and becomes 128. A negative percentage ends at 0.
quint32 percent(double pct)
{
    return byteOf(pct * 255 / 100);
}

// The byte counts from -40 degrees, so 90 degrees is sent as 130.
quint32 temperature(double celsius)
{
    return byteOf(celsius + 40);
}

// 128 stands for no correction and each step for 0.78125 %: 2.3 % gives 130.94, sent as 131.
quint32 fuelTrim(double pct)
{
    return byteOf(128 + pct / 0.78125);
}

// Voltage and the trim it asks for; a sensor behind the catalyst trims nothing (FF).
quint32 narrowBand(double volts, quint32 trim)
{
    // One step is 5 mV, so 0.7 V becomes 140; with the trim FF the packed value is 0x8CFF.
    return pair(byteOf(volts / 0.005), trim);
}

quint32 wideRangeVoltage(const EngineState& e)
{
    // Lambda goes in the high word and the sensor voltage in the low one. At lambda 1 they are
    // 32787 and 27049, for 3.3 V.
    return twoWords(wordOf(e.lambda / 0.0000305), wordOf(3.3 * e.lambda / 0.000122));
}

quint32 wideRangeCurrent(const EngineState& e)
{
    // The current is 0 at lambda 1 and negative below it: 0.97 gives -0.6 mA. Adding 128 keeps the
    // word positive, so 0 mA is sent as 32737.
    const double milliamperes = (e.lambda - 1) * 20;
    return twoWords(wordOf(e.lambda / 0.0000305), wordOf((milliamperes + 128) / 0.00391));
}

quint32 catalyst(double celsius)
{
    // Tenths of a degree counted from -40: 350 degrees gives 3900.
    return wordOf((celsius + 40) * 10);
}

constexpr double kDownstreamO2Volts = 0.7;
// Starting value to which the distance driven in the simulation is added.
constexpr double kOdometerAtResetKm = 1234;
constexpr double kDistanceWithLampOnKm = 42;

// Rows may stand in any order, but each PID should appear once, since the lookup stops at the
// first match. For 0x32 the mask cuts -1000 to its low 16 bits, 0xFC18, so the value fits the
// row's two bytes.
const PidRow kRows[] = {
    {0x03, 2, [](const EngineState& e) { return pair(e.seconds < 30 ? 0x01 : 0x02, 0x00); }},
    {0x04, 1, [](const EngineState& e) { return percent(e.loadPct); }},
    {0x05, 1, [](const EngineState& e) { return temperature(e.coolantC); }},
    {0x06, 1, [](const EngineState& e) { return fuelTrim(e.shortTrimPct); }},
    {0x07, 1, [](const EngineState& e) { return fuelTrim(e.longTrimPct); }},
    {0x08, 1, [](const EngineState& e) { return fuelTrim(-e.shortTrimPct); }},
    {0x09, 1, [](const EngineState& e) { return fuelTrim(e.longTrimPct - 0.8); }},
    {0x0A, 1, [](const EngineState&) { return byteOf(300 / 3); }},
    {0x0B, 1, [](const EngineState& e) { return byteOf(e.mapKpa); }},
    {0x0C, 2, [](const EngineState& e) { return wordOf(e.rpm * 4); }},
    {0x0D, 1, [](const EngineState& e) { return byteOf(e.speedKmh); }},
    {0x0E, 1, [](const EngineState& e) { return byteOf((e.timingDeg + 64) * 2); }},
    {0x0F, 1, [](const EngineState& e) { return temperature(e.intakeC); }},
    {0x10, 2, [](const EngineState& e) { return wordOf(e.mafGs * 100); }},
    {0x11, 1, [](const EngineState& e) { return percent(e.throttlePct); }},
    {0x12, 1, [](const EngineState&) { return quint32(0x01); }},
    {0x14, 2, [](const EngineState& e) { return narrowBand(e.upstreamO2Volts, fuelTrim(e.shortTrimPct)); }},
    {0x15, 2, [](const EngineState&) { return narrowBand(kDownstreamO2Volts, 0xFF); }},
    {0x16, 2, [](const EngineState&) { return narrowBand(kDownstreamO2Volts, 0xFF); }},
    {0x17, 2, [](const EngineState&) { return narrowBand(kDownstreamO2Volts, 0xFF); }},
    {0x18, 2, [](const EngineState& e) { return narrowBand(1 - e.upstreamO2Volts, fuelTrim(-e.shortTrimPct)); }},
    {0x19, 2, [](const EngineState&) { return narrowBand(kDownstreamO2Volts, 0xFF); }},
    {0x1A, 2, [](const EngineState&) { return narrowBand(kDownstreamO2Volts, 0xFF); }},
    {0x1B, 2, [](const EngineState&) { return narrowBand(kDownstreamO2Volts, 0xFF); }},
    {0x1C, 1, [](const EngineState&) { return quint32(0x0B); }}, // JOBD and OBD-II
    {0x1E, 1, [](const EngineState&) { return quint32(0x00); }},
    {0x1F, 2, [](const EngineState& e) { return wordOf(e.seconds); }},
    {0x21, 2, [](const EngineState& e) { return wordOf(kDistanceWithLampOnKm + e.distanceKm); }},
    {0x22, 2, [](const EngineState&) { return wordOf(300 / 0.079); }},
    {0x23, 2, [](const EngineState& e) { return wordOf(400 + e.loadPct); }},
    {0x24, 4, wideRangeVoltage},
    {0x25, 4, wideRangeVoltage},
    {0x26, 4, wideRangeVoltage},
    {0x27, 4, wideRangeVoltage},
    {0x28, 4, wideRangeVoltage},
    {0x29, 4, wideRangeVoltage},
    {0x2A, 4, wideRangeVoltage},
    {0x2B, 4, wideRangeVoltage},
    {0x2C, 1, [](const EngineState& e) { return percent(e.loadPct / 4); }},
    {0x2D, 1, [](const EngineState&) { return quint32(0x80); }},
    {0x2E, 1, [](const EngineState&) { return percent(20); }},
    {0x2F, 1, [](const EngineState& e) { return percent(e.fuelLevelPct); }},
    {0x30, 1, [](const EngineState&) { return quint32(12); }},
    {0x31, 2, [](const EngineState& e) { return wordOf(kOdometerAtResetKm + e.distanceKm); }},
    // A signed 16-bit count of quarter pascals: -250 Pa.
    {0x32, 2, [](const EngineState&) { return quint32(-250 * 4) & 0xFFFFu; }},
    {0x33, 1, [](const EngineState&) { return quint32(101); }},
    {0x34, 4, wideRangeCurrent},
    {0x35, 4, wideRangeCurrent},
    {0x36, 4, wideRangeCurrent},
    {0x37, 4, wideRangeCurrent},
    {0x38, 4, wideRangeCurrent},
    {0x39, 4, wideRangeCurrent},
    {0x3A, 4, wideRangeCurrent},
    {0x3B, 4, wideRangeCurrent},
    {0x3C, 2, [](const EngineState& e) { return catalyst(e.catalystC); }},
    {0x3D, 2, [](const EngineState& e) { return catalyst(e.catalystC - 10); }},
    {0x3E, 2, [](const EngineState& e) { return catalyst(e.catalystC - 40); }},
    {0x3F, 2, [](const EngineState& e) { return catalyst(e.catalystC - 50); }},
    {0x42, 2, [](const EngineState& e) { return wordOf(e.ecuVolts * 1000); }},
    {0x43, 2, [](const EngineState& e) { return wordOf(e.loadPct * 255 / 100); }},
    {0x44, 2, [](const EngineState&) { return wordOf(1 / 0.0000305); }},
    {0x45, 1, [](const EngineState& e) { return percent(e.throttlePct - 10); }},
    {0x46, 1, [](const EngineState&) { return temperature(22); }},
    {0x47, 1, [](const EngineState& e) { return percent(e.throttlePct + 4); }},
    {0x48, 1, [](const EngineState& e) { return percent(e.throttlePct + 2); }},
    {0x49, 1, [](const EngineState& e) { return percent(e.throttlePct * 0.8 + 14); }},
    {0x4A, 1, [](const EngineState& e) { return percent(e.throttlePct * 0.4 + 7); }},
    {0x4B, 1, [](const EngineState& e) { return percent(e.throttlePct * 0.4 + 7); }},
    {0x4C, 1, [](const EngineState& e) { return percent(e.throttlePct); }},
    {0x4D, 2, [](const EngineState& e) { return wordOf(35 + e.seconds / 60); }},
    {0x4E, 2, [](const EngineState& e) { return wordOf(1440 + e.seconds / 60); }},
};

// Returns a pointer into the static table, which stays valid for the whole run, or null for a PID
// without a row.
const PidRow* rowFor(int pid)
{
    const auto found = std::find_if(std::begin(kRows), std::end(kRows),
                                    [pid](const PidRow& row) { return row.pid == pid; });
    return found == std::end(kRows) ? nullptr : found;
}

} // namespace

// An empty result means the PID has no row, and SimulatedCar turns it into NO DATA.
QByteArray SimulatedPids::dataBytes(int pid, const EngineState& engine)
{
    const PidRow* row = rowFor(pid);
    if (!row)
        return {};
    const quint32 value = row->value(engine);
    QByteArray bytes;
    // Starts at the highest byte in use. For 800 rpm the value is 3200, 0x0C80: shift 8 appends
    // 0C, shift 0 appends 80.
    for (int shift = 8 * (row->byteCount - 1); shift >= 0; shift -= 8)
        bytes.append(char(value >> shift & 0xFF));
    return bytes;
}

// Lists the table's PIDs in table order. 0x01 is not among them; the caller adds it.
QList<int> SimulatedPids::pids()
{
    QList<int> all;
    for (const PidRow& row : kRows)
        all.append(row.pid);
    return all;
}
