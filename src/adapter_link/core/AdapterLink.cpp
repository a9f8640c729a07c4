#include "adapter_link/core/AdapterLink.h"

#include "adapter_link/core/TrafficLog.h"
#include "platform/core/Clock.h"
#include "platform/core/Cp932.h"
#include "platform/core/MSComm.h"

AdapterLink::AdapterLink(MSComm& port, TrafficLog& traffic, Clock& clock, EventPump pump)
    : m_port(port), m_traffic(traffic), m_clock(clock), m_pump(std::move(pump))
{
}

QString AdapterLink::SendCommand(const QString& command)
{
    m_traffic.recordRequest(command);
    const Exchange result = exchange(command);
    const QString reply = result.portFailed ? QString() : result.reply;
    // Handlers that run now may send requests of their own; they finish before this
    // reply is recorded, so the traffic shows them nested inside this request.
    m_pump();
    m_traffic.recordReply(reply);
    return reply;
}

AdapterLink::Exchange AdapterLink::exchange(const QString& command)
{
    Exchange result;
    // The receive buffer is deliberately not emptied first: what a timed-out request
    // left behind belongs at the start of this reply.
    if (m_port.failed() || !m_port.output(Cp932::encode(command) + '\r')) {
        result.portFailed = true;
        return result;
    }

    QByteArray collected;
    const qint64 start = m_clock.currentSecond();
    bool timedOut = false;
    while (!collected.contains('>') && !timedOut) {
        // Blocks on the port until input comes or the clock's second turns over,
        // which is the soonest the time-out can change.
        m_port.waitForInput(m_clock.msecsToNextSecond());
        if (m_port.failed()) {
            result.portFailed = true;
            return result;
        }
        collected += m_port.input();
        if (m_clock.currentSecond() - start > kTimeoutSeconds)
            timedOut = true;
    }
    result.reply = timedOut ? timeoutText() : Cp932::decode(collected);
    return result;
}
