#include "adapter_link/core/AdapterLink.h"

#include "adapter_link/core/ReplyBuffer.h"
#include "adapter_link/core/TrafficLog.h"
#include "platform/core/Clock.h"
#include "platform/core/Cp932.h"
#include "platform/core/MSComm.h"

#include <utility>

namespace {
// What the port and its driver can hold is a few times one read's bound; a line that
// floods faster than it is read must not keep the close waiting.
constexpr int kMaxDrainReads = 16;
}

AdapterLink::AdapterLink(MSComm& port, TrafficLog& traffic, Clock& clock, EventPump pump)
    : m_port(port), m_traffic(traffic), m_clock(clock), m_pump(std::move(pump))
{
}

int AdapterLink::openPort()
{
    ++m_connection;
    return m_port.setPortOpen(true);
}

void AdapterLink::closePort()
{
    recordAwaited();
    for (int read = 0; read < kMaxDrainReads && recordLeftover(); ++read) {
    }
    m_port.setPortOpen(false);
}

QString AdapterLink::SendCommand(const QString& command)
{
    recordLeftover();
    m_traffic.recordRequest(command);
    const quint64 connection = m_connection;
    const Exchange result = exchange(command);
    if (!result.stray.isEmpty())
        recordBytes(result.stray);
    AwaitedRecord awaited{replyText(result)};
    // Handlers that run now may send requests of their own; they finish before this
    // reply is recorded, so the traffic shows them nested inside this request.
    m_awaited.push_back(&awaited);
    m_pump();
    m_awaited.pop_back();
    // A close while events ran has recorded it already.
    if (!awaited.recorded)
        m_traffic.recordReply(awaited.text);
    // After the record, so that the traffic is complete while a notice is on screen.
    if (result.outcome == Outcome::PortFailed && m_portFailed && connection == m_connection)
        m_portFailed();
    return awaited.text;
}

// In the order in which they would have been recorded: the innermost request first.
void AdapterLink::recordAwaited()
{
    for (auto it = m_awaited.rbegin(); it != m_awaited.rend(); ++it) {
        if (!(*it)->recorded)
            m_traffic.recordReply((*it)->text);
        (*it)->recorded = true;
    }
}

// What the adapter sent for the last request after it had given up, and what had come of
// it before the time-out, belongs to that request, not to this one, and the traffic file
// still gets every byte of it. It is read before the command goes out: an adapter that is
// still busy when a character reaches it abandons the old request and answers "STOPPED",
// so nothing of the old answer can follow the command. A port that failed still hands
// over what it had taken before. True when the read took all it had room for, so that
// more may be waiting.
bool AdapterLink::recordLeftover()
{
    QByteArray leftover = std::exchange(m_unclaimed, {});
    const qsizetype room = kMaxReplyBytes - leftover.size();
    QByteArray fresh;
    // Asking whether anything waits costs one system call; reading an empty line two.
    if (m_port.failed() || m_port.waitForInput(0))
        fresh = m_port.input(room);
    leftover += fresh;
    if (!leftover.isEmpty())
        recordBytes(leftover);
    return fresh.size() == room;
}

void AdapterLink::recordBytes(const QByteArray& bytes)
{
    m_traffic.recordReply(Cp932::decode(bytes));
}

AdapterLink::Exchange AdapterLink::exchange(const QString& command)
{
    if (m_port.failed() || !m_port.output(Cp932::encode(command) + '\r'))
        return {Outcome::PortFailed, {}, m_port.input(kMaxReplyBytes)};
    return awaitPrompt();
}

AdapterLink::Exchange AdapterLink::awaitPrompt()
{
    ReplyBuffer reply(kMaxReplyBytes, [this](const QByteArray& held) { recordBytes(held); });
    const qint64 start = m_clock.currentSecond();
    for (;;) {
        // Blocks on the port until input comes or the clock's second turns over,
        // which is the soonest the time-out can change.
        m_port.waitForInput(m_clock.msecsToNextSecond());
        // A prompt that the read in which the time-out falls brings still ends the reply,
        // and so does one that came just before the line failed.
        if (reply.take(m_port.input(kMaxReplyBytes))) {
            if (reply.overflowed())
                return {Outcome::Timeout, {}, reply.bytes()};
            return {Outcome::Reply, reply.bytes(), {}};
        }
        if (m_port.failed())
            return {Outcome::PortFailed, {}, reply.bytes()};
        if (m_clock.currentSecond() - start > kTimeoutSeconds) {
            m_unclaimed = reply.bytes();
            return {Outcome::Timeout, {}, {}};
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
