#pragma once

#include "adapter_link/core/AdapterLink.h"
#include "adapter_link/core/TrafficListModel.h"
#include "adapter_link/core/TrafficLog.h"
#include "platform/core/Clock.h"
#include "platform/core/EventPump.h"
#include "platform/core/MSComm.h"

#include <QString>

// The request road as the program builds it, on COM1: the serial port, both records of
// the traffic, the system clock, and the given event pump.
class LinkUnderTest {
public:
    LinkUnderTest(const QString& trafficFilePath, EventPump pump,
                  qsizetype listByteBudget = TrafficListModel::kDefaultByteBudget);

    bool isOpen() const { return m_port.portOpen() && !m_port.failed(); }
    QString send(const QString& command) { return m_link.SendCommand(command); }
    TrafficLog& traffic() { return m_traffic; }

private:
    MSComm m_port;
    TrafficListModel m_list;
    TrafficLog m_traffic;
    SystemClock m_clock;
    AdapterLink m_link;
};
