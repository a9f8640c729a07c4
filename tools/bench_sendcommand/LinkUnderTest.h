#pragma once

#include "adapter_link/core/AdapterLink.h"
#include "adapter_link/core/TrafficListModel.h"
#include "adapter_link/core/TrafficLog.h"
#include "platform/core/Clock.h"
#include "platform/core/MSComm.h"

#include <QString>

// The request road as the program builds it, on COM1: the serial port, both records of
// the traffic, the system clock, and an event pump with nothing to run.
class LinkUnderTest {
public:
    explicit LinkUnderTest(const QString& trafficFilePath);

    bool isOpen() const { return m_port.portOpen() && !m_port.failed(); }
    QString send(const QString& command) { return m_link.SendCommand(command); }
    int listedRecords() const { return m_list.rowCount(); }

private:
    MSComm m_port;
    TrafficListModel m_list;
    TrafficLog m_traffic;
    SystemClock m_clock;
    AdapterLink m_link;
};
