#pragma once

#include "platform/core/EventPump.h"

#include <QString>

class Clock;
class MSComm;
class TrafficLog;

// The one road to the adapter: one request at a time, each recorded with its reply.
class AdapterLink {
public:
    static constexpr int kTimeoutSeconds = 5;

    AdapterLink(MSComm& port, TrafficLog& traffic, Clock& clock, EventPump pump);

    // Sends the command (given without line end) and returns the adapter's raw reply
    // up to its prompt, "ComPort Timeout" when no prompt came in time, or "" when the
    // port failed. Pending window events run once after the reply, before it is recorded.
    QString SendCommand(const QString& command);

    static QString timeoutText() { return QStringLiteral("ComPort Timeout"); }

private:
    struct Exchange {
        bool portFailed = false;
        QString reply;
    };
    Exchange exchange(const QString& command);

    MSComm& m_port;
    TrafficLog& m_traffic;
    Clock& m_clock;
    EventPump m_pump;
};
