#include "adapter_link/core/AdapterLink.h"

#include "adapter_link/core/ReplyBuffer.h"
#include "adapter_link/core/TrafficLog.h"
#include "platform/core/Clock.h"
#include "platform/core/Cp932.h"
#include "platform/core/MSComm.h"

#include <utility>

AdapterLink::AdapterLink(MSComm& port, TrafficLog& traffic, Clock& clock, EventPump pump)
    : m_port(port), m_traffic(traffic), m_clock(clock), m_pump(std::move(pump))
{
}

QString AdapterLink::SendCommand(const QString& command)
{
    recordLeftover();
    m_traffic.recordRequest(command);
    const Exchange result = exchange(command);
    const QString reply = replyText(result);
    // Handlers that run now may send requests of their own; they finish before this
    // reply is recorded, so the traffic shows them nested inside this request.
    m_pump();
    m_traffic.recordReply(reply);
    // After the record, so that the traffic is complete while a notice is on screen.
    if (result.outcome == Outcome::PortFailed && m_portFailed)
        m_portFailed();
    return reply;
}

// What the adapter sent for the last request after it had given up, and what had come of
// it before the time-out, belongs to that request, not to this one, and the traffic file
// still gets every byte of it. It is read before the command goes out: an adapter that is
// still busy when a character reaches it abandons the old request and answers "STOPPED",
// so nothing of the old answer can follow the command.
void AdapterLink::recordLeftover()
{
    QByteArray leftover = std::exchange(m_unclaimed, {});
    // Asking whether anything waits costs one system call; reading an empty line two.
    if (m_port.waitForInput(0))
        leftover += m_port.input(kMaxReplyBytes - leftover.size());
    if (!leftover.isEmpty())
        m_traffic.recordReply(Cp932::decode(leftover));
}

AdapterLink::Exchange AdapterLink::exchange(const QString& command)
{
    if (m_port.failed() || !m_port.output(Cp932::encode(command) + '\r'))
        return {Outcome::PortFailed, {}};
    return awaitPrompt();
}

AdapterLink::Exchange AdapterLink::awaitPrompt()
{
    ReplyBuffer reply(kMaxReplyBytes);
    const qint64 start = m_clock.currentSecond();
    for (;;) {
        // Blocks on the port until input comes or the clock's second turns over,
        // which is the soonest the time-out can change.
        m_port.waitForInput(m_clock.msecsToNextSecond());
        if (m_port.failed())
            return {Outcome::PortFailed, {}};
        // A prompt that the read in which the time-out falls brings still ends the reply.
        if (reply.take(m_port.input(kMaxReplyBytes)))
            return {reply.overflowed() ? Outcome::Timeout : Outcome::Reply, reply.bytes()};
        if (m_clock.currentSecond() - start > kTimeoutSeconds) {
            m_unclaimed = reply.bytes();
            return {Outcome::Timeout, {}};
        }
    }
}

QString AdapterLink::replyText(const Exchange& exchange)
{
    switch (exchange.outcome) {
    case Outcome::Reply:
        return Cp932::decode(exchange.reply);
    case Outcome::Timeout:
        return timeoutText();
    case Outcome::PortFailed:
        break;
    }
    return QString();
}
