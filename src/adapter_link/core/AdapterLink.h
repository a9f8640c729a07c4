#pragma once

#include "platform/core/EventPump.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class Clock;
class MSComm;
class TrafficLog;

// The one road to the adapter: one request at a time, each recorded with its reply.
class AdapterLink {
public:
    static constexpr int kTimeoutSeconds = 5;
    // Far above any reply an adapter gives; a reply that grows beyond it is no reply,
    // and the request ends as a time-out does. Its bytes are still recorded, in records
    // of at most this size.
    static constexpr qsizetype kMaxReplyBytes = 64 * 1024;

    using PortFailureHandler = std::function<void()>;

    AdapterLink(MSComm& port, TrafficLog& traffic, Clock& clock, EventPump pump);

    // Runs whenever a request meets a failed port, once its empty reply is recorded
    // and before SendCommand returns it, so that the caller already sees the link lost.
    // It does not run when the port was opened anew while events ran after the request:
    // the failure belonged to the connection before.
    void setPortFailureHandler(PortFailureHandler handler) { m_portFailed = std::move(handler); }

    // Opens the port for a new connection; the port's error number, 0 when it opened.
    int openPort();
    // Records everything that came and is not recorded yet (input that arrived after the
    // last request, and the replies of requests still letting events run), then closes
    // the port, so that nothing the adapter sent is lost with it.
    void closePort();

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
        // Bytes that came for the request but are not its reply (what came before the
        // port failed, the end of a reply too long to be one): a record of their own.
        QByteArray stray;
    };
    // A reply that has come and waits for its record while events run.
    struct AwaitedRecord {
        QString text;
        bool recorded = false;
    };

    bool recordLeftover();
    Exchange exchange(const QString& command);
    Exchange awaitPrompt();
    void recordBytes(const QByteArray& bytes);
    void recordAwaited();
    static QString replyText(const Exchange& exchange);

    MSComm& m_port;
    TrafficLog& m_traffic;
    Clock& m_clock;
    EventPump m_pump;
    PortFailureHandler m_portFailed;
    // The start of an answer whose prompt had not come when its request gave up.
    QByteArray m_unclaimed;
    // Counts the openings of the port, so a failure can tell whose connection it met.
    quint64 m_connection = 0;
    // Innermost last: requests sent while an outer one lets events run.
    std::vector<AwaitedRecord*> m_awaited;
};
