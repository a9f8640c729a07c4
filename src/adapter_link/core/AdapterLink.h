#pragma once

#include "platform/core/EventPump.h"

#include <QByteArray>
#include <QString>
#include <functional>

class Clock;
class MSComm;
class TrafficLog;

// The one road to the adapter: one request at a time, each recorded with its reply.
class AdapterLink {
public:
    static constexpr int kTimeoutSeconds = 5;
    // Far above any reply an adapter gives; a reply that grows beyond it is lost and the
    // request ends as a time-out does.
    static constexpr qsizetype kMaxReplyBytes = 64 * 1024;

    using PortFailureHandler = std::function<void()>;

    AdapterLink(MSComm& port, TrafficLog& traffic, Clock& clock, EventPump pump);

    // Runs whenever a request meets a failed port, once its empty reply is recorded
    // and before SendCommand returns it, so that the caller already sees the link lost.
    void setPortFailureHandler(PortFailureHandler handler) { m_portFailed = std::move(handler); }

    // Sends the command (given without line end) and returns the adapter's raw reply
    // up to its prompt, "ComPort Timeout" when no prompt came in time, or "" when the
    // port failed. Input that came while no request waited (a late answer to a request
    // that gave up) is recorded as a reply of its own first, so it never opens this
    // reply. Pending window events run once after the reply, before it is recorded.
    QString SendCommand(const QString& command);

    static QString timeoutText() { return QStringLiteral("ComPort Timeout"); }

private:
    enum class Outcome { Reply, Timeout, PortFailed };
    struct Exchange {
        Outcome outcome;
        QByteArray reply;
    };

    void recordLeftover();
    Exchange exchange(const QString& command);
    Exchange awaitPrompt();
    static QString replyText(const Exchange& exchange);

    MSComm& m_port;
    TrafficLog& m_traffic;
    Clock& m_clock;
    EventPump m_pump;
    PortFailureHandler m_portFailed;
    // The start of an answer whose prompt had not come when its request gave up.
    QByteArray m_unclaimed;
};
