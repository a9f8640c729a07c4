#pragma once

#include <QString>
#include <QStringList>

// The fixed list of the service 01 readings the live data monitor offers. The catalogue
// index (0 to 70) is the one key of a sensor everywhere: the list position and its item
// data, the key of its choice in the settings file, the slot table's entries and the order
// in which the decoders are tried. The order is neither PID order nor alphabetical, and the
// names are shown exactly as users have always seen them, odd spellings included.
class SensorCatalogue
{
public:
    static constexpr int kSensorCount = 71;

    // Built complete; it never changes afterwards.
    SensorCatalogue();

    int count() const;
    // The display name: English, a colon, a blank and the Japanese text. "" outside 0 to 70.
    QString strSensorName(int index) const;
    // Two upper-case hex digits, without prefix: the PID requested as "01" & PID.
    // "" outside 0 to 70.
    QString strSensorPid(int index) const;
    // Every display name, in catalogue order.
    const QStringList& names() const { return m_strSensorName; }

private:
    void LoadSensorCatalogue();

    QStringList m_strSensorName;
    QStringList m_strSensorPid;
};
