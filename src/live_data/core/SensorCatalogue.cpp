/*
 * Holds the fixed sensor table and copies it into two parallel string lists when a SensorCatalogue
 * is built. Index i of one list belongs to index i of the other, so a caller goes from a chosen
 * index to the name to show and the PID to request: index 1 gives "0C" and the engine speed name.
 * The decoder table is then searched by that PID text, not by the index. Since saved settings hold
 * the index, moving or inserting an entry would make an old choice point to another sensor.
 */
#include "live_data/core/SensorCatalogue.h"

namespace {

// One sensor as plain literals. It owns nothing; the QString copies are made when the lists are
// filled.
struct CatalogueEntry
{
    // Must match the decoder row's PID letter for letter, upper case included, as that search
    // respects case.
    const char* pid;
    // UTF-16 text, because the names contain Japanese; it ends with a zero, which is how the
    // conversion finds its length.
    const char16_t* name;
};

// Index order matters: it is stored in the settings file.
const CatalogueEntry kCatalogue[] = {
    {"11", u"Absolute Throttle Position : スロットル開度"},  // 0
    {"0C", u"Engine RPM: エンジン回転数"},  // 1
    {"0D", u"Vehicle Speed: 車速"},  // 2
    {"04", u"Calculated Load Value : 負荷計算値"},  // 3
    {"0E", u"Timing Advance (Cyl.#1) : 進角"},  // 4
    {"0B", u"Intake Manifold Pressure : インテークマニホールド圧力"},  // 5
    {"10", u"Air Flow Rate (MAF Sensor) : 空気流入量"},  // 6
    {"03", u"Fuel System 1,2 Status : 燃調システムの状態"},  // 7
    {"06", u"Short Term Fuel Trim (Bank 1,3) : 短期間の燃調"},  // 8
    {"07", u"Long Term Fuel Trim (Bank1,3) : 長時間の燃調"},  // 9
    {"08", u"Short Term Fuel Trim (Bank 2,4) : 短時間の燃調"},  // 10
    {"09", u"Long Term Fuel Trim (Bank2,4) : 長時間の燃調"},  // 11
    {"0F", u"Intake Air temperature : 吸気温度"},  // 12
    {"05", u"Coolant Temperature: クーラント温度"},  // 13
    {"0A", u"Fuel Pressure(gauge): 燃圧"},  // 14
    {"12", u"Secondary air status : 2次エアの状態"},  // 15
    {"1E", u"Power Take-Off Status (Auxilary Input Status)"},  // 16
    {"14", u"O2 Sensor 1, Bank 1 : O2センサー1, バンク1"},  // 17
    {"15", u"O2 Sensor 2, Bank 1 : O2センサー2, バンク1"},  // 18
    {"16", u"O2 Sensor 3, Bank 1 : O2センサー3, バンク1"},  // 19
    {"17", u"O2 Sensor 4, Bank 1 : O2センサー4, バンク1"},  // 20
    {"18", u"O2 Sensor 1, Bank 2 : O2センサー1, バンク2"},  // 21
    {"19", u"O2 Sensor 2, Bank 2 : O2センサー2, バンク2"},  // 22
    {"1A", u"O2 Sensor 3, Bank 2 : O2センサー3, バンク2"},  // 23
    {"1B", u"O2 Sensor 4, Bank 2 : O2センサー4, バンク2"},  // 24
    {"1C", u"OBD conforms to : OBDシステムの適合"},  // 25
    {"24", u"O2 Sensor 1, Bank 1 (Wide Range) Voltage : ワイドバンドO2センサー1, バンク1 電圧"},  // 26
    {"25", u"O2 Sensor 2, Bank 1 (Wide Range) Voltage : ワイドバンドO2センサー2, バンク1 電圧"},  // 27
    {"26", u"O2 Sensor 3, Bank 1 (Wide Range) Voltage : ワイドバンドO2センサー3, バンク1 電圧"},  // 28
    {"27", u"O2 Sensor 4, Bank 1 (Wide Range) Voltage : ワイドバンドO2センサー4, バンク1 電圧"},  // 29
    {"28", u"O2 Sensor 1, Bank 2 (Wide Range) Voltage : ワイドバンドO2センサー1, バンク2 電圧"},  // 30
    {"29", u"O2 Sensor 2, Bank 2 (Wide Range) Voltage : ワイドバンドO2センサー2, バンク2 電圧"},  // 31
    {"2A", u"O2 Sensor 3, Bank 2 (Wide Range) Voltage : ワイドバンドO2センサー3, バンク2 電圧"},  // 32
    {"2B", u"O2 Sensor 4, Bank 2 (Wide Range) Voltage : ワイドバンドO2センサー4, バンク2 電圧"},  // 33
    {"1F", u"Time Since Engine Start : エンジン始動からの経過時間"},  // 34
    {"22", u"Fuel Rail Pressure rel. to manifold vacuum : 相対燃圧"},  // 35
    {"23", u"Fuel Pressure(gauge): 燃圧"},  // 36
    {"2C", u"Commanded EGR : EGRの制御値 (100%で全開)"},  // 37
    {"2D", u"EGR Error: EGRのエラー率"},  // 38
    {"2E", u"Commanded Evaporative Purge : キャニスターパージシステムのパージ制御値"},  // 39
    {"2F", u"Fuel Level Input : 燃料の残量"},  // 40
    {"30", u"Warm-ups since ECU reset : ECUリセットからの暖気"},  // 41
    {"31", u"Distance since ECU reset : ECUリセットからの走行距離"},  // 42
    {"32", u"Evap System Vapor Pressure : 気化ガス排出システムの圧力"},  // 43
    {"34", u"O2 Sensor 1, Bank 1 (Wide Range) Current : ワイドバンドO2センサー1, バンク1 電流"},  // 44
    {"35", u"O2 Sensor 2, Bank 1 (Wide Range) Current : ワイドバンドO2センサー2, バンク1 電流"},  // 45
    {"36", u"O2 Sensor 3, Bank 1 (Wide Range) Current : ワイドバンドO2センサー3, バンク1 電流"},  // 46
    {"37", u"O2 Sensor 4, Bank 1 (Wide Range) Current : ワイドバンドO2センサー4, バンク1 電流"},  // 47
    {"38", u"O2 Sensor 1, Bank 2 (Wide Range) Current : ワイドバンドO2センサー1, バンク2 電流"},  // 48
    {"39", u"O2 Sensor 2, Bank 2 (Wide Range) Current : ワイドバンドO2センサー2, バンク2 電流"},  // 49
    {"3A", u"O2 Sensor 3, Bank 2 (Wide Range) Current : ワイドバンドO2センサー3, バンク2 電流"},  // 50
    {"3B", u"O2 Sensor 4, Bank 2 (Wide Range) Current : ワイドバンドO2センサー4, バンク2 電流"},  // 51
    {"21", u"Distance since MIL activated : 故障表示ランプ点灯からの走行距離"},  // 52
    {"33", u"Barometric Pressure(Absolute): 外気圧"},  // 53
    {"3C", u"CAT Temperature, B1S1: 触媒温度 バンク1, センサー1"},  // 54
    {"3D", u"CAT Temperature, B2S1: 触媒温度 バンク2, センサー1"},  // 55
    {"3E", u"CAT Temperature, B1S2: 触媒温度 バンク1, センサー2"},  // 56
    {"3F", u"CAT Temperature, B2S2: 触媒温度 バンク2, センサー2"},  // 57
    {"42", u"ECU voltage: ECU電圧"},  // 58
    {"43", u"Absolute Engine Load : 絶対エンジン負荷"},  // 59
    {"44", u"Commanded Equivalence Ratio : 理想空燃比に対する制御値"},  // 60
    {"46", u"Ambient Air Temperature : 外気温度"},  // 61
    {"45", u"Relative Throttle Position : 相対スロットル開度"},  // 62
    {"47", u"Absolute Throttle Position B : 絶対スロットル開度 B"},  // 63
    {"48", u"Absolute Throttle Position C : 絶対スロットル開度 C"},  // 64
    {"49", u"Accelerator Pedal Position D : アクセスペダル開度 D"},  // 65
    {"4A", u"Accelerator Pedal Position E : アクセルペダル開度 E"},  // 66
    {"4B", u"Accelarator Pedal Position F : アクセルペダル開度 F"},  // 67
    {"4C", u"Comm. Throttle Actuator Cntrl : スロットル開度の制御値"},  // 68
    {"4D", u"Engine running while MIL on : 故障表示ランプ点灯状態でのエンジン運転時間"},  // 69
    {"4E", u"Time since DTCs cleared : 診断コード消去からの経過時間"},  // 70
};

// Stops the build when the table and the announced count drift apart: a 72nd entry does not
// compile until kSensorCount is raised as well. It checks the number of entries only, so a changed
// order passes unnoticed.
static_assert(sizeof kCatalogue / sizeof kCatalogue[0] == SensorCatalogue::kSensorCount);

} // namespace

// No separate load step is needed: the lists are full before any accessor can be called.
SensorCatalogue::SensorCatalogue()
{
    LoadSensorCatalogue();
}

void SensorCatalogue::LoadSensorCatalogue()
{
    // Both lists are emptied first, so that a second run would refill them instead of doubling
    // them to 142 entries.
    m_strSensorName.clear();
    m_strSensorPid.clear();
    // Name and PID are appended in the same pass, which is what keeps the two lists in step.
    for (const CatalogueEntry& entry : kCatalogue) {
        m_strSensorPid.append(QString::fromLatin1(entry.pid));
        m_strSensorName.append(QString::fromUtf16(entry.name));
    }
}

int SensorCatalogue::count() const
{
    // Either list would do, as both have the same length.
    return static_cast<int>(m_strSensorPid.size());
}

QString SensorCatalogue::strSensorName(int index) const
{
    // value() returns an empty string for an index outside the list, negative ones included, where
    // at() would require a valid index.
    return m_strSensorName.value(index);
}

QString SensorCatalogue::strSensorPid(int index) const
{
    // The same lenient lookup as for the name, so -1 for "nothing chosen" needs no test before the
    // call.
    return m_strSensorPid.value(index);
}
