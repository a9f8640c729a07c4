/*
 * Each reading takes a token from the decode input, cuts it to two characters and looks that code
 * up in one of two constant tables through a shared linear search. A missing token gives an empty
 * result instead of a reading, while a code the table lacks still gives a reading. The decoder row
 * is not used.
 */
#include "live_data/core/StatusReadings.h"

namespace {

struct StatusEntry
{
    const char* code;
    const char* text;
};

const StatusEntry kFuelSystemStatus[] = {
    {"00", "unused"},
    {"01", "open loop"},
    {"02", "closed loop"},
    {"04", "open loop (driving condition)"},
    {"08", "open loop (system fault)"},
    {"10", "closed loop, O2 sensor fault"},
};

const StatusEntry kObdStandard[] = {
    {"01", "OBD-II (California ARB)"},
    {"02", "OBD (Federal EPA)"},
    {"03", "OBD and OBD-II"},
    {"04", "OBD-I"},
    {"05", "Not OBD compliant"},
    {"06", "EOBD (Europe)"},
    {"07", "EOBD and OBD-II"},
    {"08", "EOBD and OBD"},
    {"09", "EOBD, OBD and OBD-II"},
    {"0A", "JOBD (Japan)"},
    {"0B", "JOBD and OBD-II"},
    {"0C", "JOBD and EOBD"},
    {"0D", "JOBD, EOBD and OBD-II"},
};

constexpr int kSecondSystemPosition = 3;

template <std::size_t N>
QString statusText(const StatusEntry (&table)[N], const QString& code)
{
    // "0A" finds the JOBD entry in the standards table, but "0a" matches none and comes out as
    // "unknown 0x0a".
    for (const StatusEntry& entry : table) {
        if (code == QLatin1String(entry.code))
            return QString::fromLatin1(entry.text);
    }
    return QStringLiteral("unknown 0x") + code;
}

} // namespace

std::optional<PanelReading> FuelSystemStatusReading(const DecodeInput& input, const DecoderRow&)
{
    const std::optional<QString> code1 = input.bytes.token(2);
    if (!code1)
        return std::nullopt;
    const QString system1 = statusText(kFuelSystemStatus, code1->left(2));

    QString system2;
    if (input.lastDataPosition == kSecondSystemPosition) {
        const std::optional<QString> code2 = input.bytes.token(3);
        // A missing second token drops the whole reading, system 1 included.
        if (!code2)
            return std::nullopt;
        system2 = statusText(kFuelSystemStatus, code2->left(2));
    }
    // Codes 02 and 00 give "System1:closed loop" and "System2:unused", followed by the same texts
    // without prefixes. With one data byte the second caption is just "System2:".
    return PanelReading::TextWithSupplement(QStringLiteral("System1:") + system1,
                                            QStringLiteral("System2:") + system2,
                                            system1, system2);
}

std::optional<PanelReading> ObdStandardReading(const DecodeInput& input, const DecoderRow&)
{
    const std::optional<QString> token = input.bytes.token(2);
    if (!token)
        return std::nullopt;
    const QString text = statusText(kObdStandard, token->left(2));
    return PanelReading::Text(text, text, PanelReading::noLogExtra());
}
