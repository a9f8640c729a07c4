/*
 * Pairs each PID with the function and parameters that turn its reply into a reading. FindDecoder
 * scans the table and hands back a row; that row's decode function takes the row itself as its
 * second argument, so one family function serves many PIDs and differs only by the columns. Scale
 * and offset go together: with offset 40 and scale 255, a value of -40 puts the bar at 0. The rows
 * follow SensorCatalogue PID for PID, so a sensor added there needs a row here, or FindDecoder has
 * nothing for it.
 */
#include "live_data/core/DecoderTable.h"

#include "live_data/core/OxygenSensorReadings.h"
#include "live_data/core/SingleValueReading.h"
#include "live_data/core/StatusReadings.h"
#include "live_data/core/ValueFormulas.h"

namespace {

// The reply reaches a decoder with a last data position of 2 or more; readings of AB need
// byte B as well.
constexpr int kOneByte = 2;
// Positions count tokens from 0: in "41 0C 1A F8" the response code is 0, the PID is 1 and the two
// data bytes are 2 and 3. A reply cut to "41 0C 1A" has last position 2 and falls below this
// guard. The guard covers only what a row cannot do without: the optional trim of the narrow-band
// rows and the second value of the wide-range rows are checked against their own positions inside
// those families.
constexpr int kTwoBytes = 3;

// These three short names keep the input column narrow. Rows with this one carry the guard
// kOneByte. PIDs 03 and 1C name it too, but their formula is nullptr, so they must stay with the
// status families: SingleValueReading calls the formula without a test.
constexpr ValueInput A = ValueInput::A;
// Used by the four fuel trim rows, 06 to 09. Their scale of 200 and offset of 100 put a trim of 0
// in the middle of the bar, with -100 at the left end and 100 at full scale.
constexpr ValueInput T = ValueInput::TrimByte;
// Rows with this input carry the guard kTwoBytes; keep the two columns in step when adding one. In
// the wide-range rows it feeds the equivalence ratio, which the scale of 2 belongs to, while the
// formula and the unit belong to the second value.
constexpr ValueInput AB = ValueInput::AB;

// In catalogue order.
const DecoderRow kDecoders[] = {
    // pid  guard      family                    input formula               unit       scale     offset
    {"11", kOneByte,  SingleValueReading,       A,  WholePercent,         u" %",     100,      0},
    {"0C", kTwoBytes, SingleValueReading,       AB, EngineSpeed,          u" RPM",   16400,    0},
    {"0D", kOneByte,  SingleValueReading,       A,  WholeCount,           u" km/h",  255,      0},
    {"04", kOneByte,  SingleValueReading,       A,  WholePercent,         u" %",     100,      0},
    {"0E", kOneByte,  SingleValueReading,       A,  TimingAdvance,        u" Degree", 128,     64},
    {"0B", kOneByte,  SingleValueReading,       A,  WholeCount,           u" kPa",   255,      0},
    {"10", kTwoBytes, SingleValueReading,       AB, AirFlowRate,          u" g/s",   656,      0},
    {"03", kOneByte,  FuelSystemStatusReading,  A,  nullptr,              u"",       0,        0},
    {"06", kOneByte,  SingleValueReading,       T,  FuelTrim,             u" %",     200,      100},
    {"07", kOneByte,  SingleValueReading,       T,  FuelTrim,             u" %",     200,      100},
    {"08", kOneByte,  SingleValueReading,       T,  FuelTrim,             u" %",     200,      100},
    {"09", kOneByte,  SingleValueReading,       T,  FuelTrim,             u" %",     200,      100},
    {"0F", kOneByte,  SingleValueReading,       A,  MinusForty,           u" ℃",     255,      40},
    {"05", kOneByte,  SingleValueReading,       A,  MinusForty,           u" ℃",     255,      40},
    {"0A", kOneByte,  SingleValueReading,       A,  TimesThree,           u" kPa",   765,      0},
    {"12", kOneByte,  SingleValueReading,       A,  WholePercent,         u" %",     100,      0},
    {"1E", kOneByte,  SingleValueReading,       A,  WholePercent,         u" %",     100,      0},
    {"14", kOneByte,  NarrowBandOxygenReading,  A,  OxygenSensorVoltage,  u" V",     1.275f,   0},
    {"15", kOneByte,  NarrowBandOxygenReading,  A,  OxygenSensorVoltage,  u" V",     1.275f,   0},
    {"16", kOneByte,  NarrowBandOxygenReading,  A,  OxygenSensorVoltage,  u" V",     1.275f,   0},
    {"17", kOneByte,  NarrowBandOxygenReading,  A,  OxygenSensorVoltage,  u" V",     1.275f,   0},
    {"18", kOneByte,  NarrowBandOxygenReading,  A,  OxygenSensorVoltage,  u" V",     1.275f,   0},
    {"19", kOneByte,  NarrowBandOxygenReading,  A,  OxygenSensorVoltage,  u" V",     1.275f,   0},
    {"1A", kOneByte,  NarrowBandOxygenReading,  A,  OxygenSensorVoltage,  u" V",     1.275f,   0},
    {"1B", kOneByte,  NarrowBandOxygenReading,  A,  OxygenSensorVoltage,  u" V",     1.275f,   0},
    {"1C", kOneByte,  ObdStandardReading,       A,  nullptr,              u"",       0,        0},
    {"24", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeVoltage,     u" V",     2,        0},
    {"25", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeVoltage,     u" V",     2,        0},
    {"26", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeVoltage,     u" V",     2,        0},
    {"27", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeVoltage,     u" V",     2,        0},
    {"28", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeVoltage,     u" V",     2,        0},
    {"29", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeVoltage,     u" V",     2,        0},
    {"2A", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeVoltage,     u" V",     2,        0},
    {"2B", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeVoltage,     u" V",     2,        0},
    {"1F", kTwoBytes, SingleValueReading,       AB, WholeCount,           u" 秒",    65535,    0},
    {"22", kTwoBytes, SingleValueReading,       AB, FuelRailPressure,     u" kPa",   5178,     0},
    {"23", kTwoBytes, SingleValueReading,       AB, TimesTen,             u" kPa",   655350,   0},
    {"2C", kOneByte,  SingleValueReading,       A,  ExactPercent,         u" %",     100,      0},
    {"2D", kOneByte,  SingleValueReading,       A,  EgrError,             u" %",     200,      100},
    {"2E", kOneByte,  SingleValueReading,       A,  ExactPercent,         u" %",     100,      0},
    {"2F", kOneByte,  SingleValueReading,       A,  ExactPercent,         u" %",     100,      0},
    {"30", kOneByte,  SingleValueReading,       A,  WholeCount,           u" 回",    255,      0},
    {"31", kTwoBytes, SingleValueReading,       AB, WholeCount,           u" km",    65535,    0},
    {"32", kTwoBytes, SingleValueReading,       AB, VaporPressure,        u" Pa",    16384,    8192},
    {"34", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeCurrent,     u" mA",    2,        0},
    {"35", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeCurrent,     u" mA",    2,        0},
    {"36", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeCurrent,     u" mA",    2,        0},
    {"37", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeCurrent,     u" mA",    2,        0},
    {"38", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeCurrent,     u" mA",    2,        0},
    {"39", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeCurrent,     u" mA",    2,        0},
    {"3A", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeCurrent,     u" mA",    2,        0},
    {"3B", kTwoBytes, WideRangeOxygenReading,   AB, WideRangeCurrent,     u" mA",    2,        0},
    {"21", kTwoBytes, SingleValueReading,       AB, WholeCount,           u" km",    65535,    0},
    {"33", kOneByte,  SingleValueReading,       A,  WholeCount,           u" kPa",   255,      0},
    {"3C", kTwoBytes, SingleValueReading,       AB, CatalystTemperature,  u" C",     65174,    40},
    {"3D", kTwoBytes, SingleValueReading,       AB, CatalystTemperature,  u" C",     65174,    40},
    {"3E", kTwoBytes, SingleValueReading,       AB, CatalystTemperature,  u" C",     65174,    40},
    {"3F", kTwoBytes, SingleValueReading,       AB, CatalystTemperature,  u" C",     65174,    40},
    {"42", kTwoBytes, SingleValueReading,       AB, EcuVoltage,           u" V",     66,       0},
    {"43", kTwoBytes, SingleValueReading,       AB, AbsoluteLoad,         u" %",     25700,    0},
    {"44", kTwoBytes, SingleValueReading,       AB, EquivalenceRatio,     u" ",      2,        0},
    {"46", kOneByte,  SingleValueReading,       A,  MinusForty,           u" C",     255,      40},
    {"45", kOneByte,  SingleValueReading,       A,  ExactPercent,         u" %",     100,      0},
    {"47", kOneByte,  SingleValueReading,       A,  ExactPercent,         u" %",     100,      0},
    {"48", kOneByte,  SingleValueReading,       A,  ExactPercent,         u" %",     100,      0},
    {"49", kOneByte,  SingleValueReading,       A,  ExactPercent,         u" %",     100,      0},
    {"4A", kOneByte,  SingleValueReading,       A,  ExactPercent,         u" %",     100,      0},
    {"4B", kOneByte,  SingleValueReading,       A,  ExactPercent,         u" %",     100,      0},
    {"4C", kOneByte,  SingleValueReading,       A,  ExactPercent,         u" %",     100,      0},
    {"4D", kTwoBytes, SingleValueReading,       AB, WholeCount,           u" 分",    65535,    0},
    {"4E", kTwoBytes, SingleValueReading,       AB, WholeCount,           u" 分",    65535,    0},
};

} // namespace

// The pointer refers to a row of the constant table, which lives as long as the program, so the
// caller may keep it and must not delete it. No PID occurs twice in the table, so the order of the
// rows does not change the result.
const DecoderRow* FindDecoder(const QString& pid)
{
    // The reference matters: the address returned below must be that of the table's own row, since
    // a copy would be gone once the loop ends.
    for (const DecoderRow& row : kDecoders) {
        // The whole text has to match, letter case included, so "0c" or "0C" with a blank before
        // it does not find the row of "0C".
        if (pid == QLatin1String(row.pid))
            return &row;
    }
    // Reached for a PID that has no row, such as "1D"; the caller must test for it before using
    // the row.
    return nullptr;
}
