/*
 * Wires the members together, then selects COM1 before opening the port; isOpen tells afterwards
 * whether that worked.
 */
#include "LinkUnderTest.h"

#include "adapter_link/core/TrafficFile.h"

LinkUnderTest::LinkUnderTest(const QString& trafficFilePath, EventPump pump, qsizetype listByteBudget)
    : m_list(TrafficListModel::kDefaultCapacity, listByteBudget),
      m_traffic(m_list, TrafficFile(trafficFilePath)), m_link(m_port, m_traffic, m_clock, std::move(pump))
{
    m_port.setCommPort(1);
    m_port.setPortOpen(true);
}
