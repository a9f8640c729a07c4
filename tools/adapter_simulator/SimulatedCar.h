#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// An ELM327 adapter plugged into a running car with one stored and one pending trouble
// code, as far as a program that reads live data and trouble codes can tell: the AT
// commands it sends, service 01 readings, and services 03, 07 and 04.
//
// reply() is all of it: the command in, the adapter's whole answer out (echo, reply and
// prompt), so the behaviour can be checked without a serial line. The car keeps the
// echo setting and whether its codes were cleared; the readings follow the clock.
class SimulatedCar {
public:
    // Seconds since the engine was started.
    using ElapsedSeconds = std::function<double()>;

    explicit SimulatedCar(ElapsedSeconds elapsed = steadySeconds());

    // command: as sent, without its CR.
    QByteArray reply(const QString& command);
    bool echoOn() const { return m_echoOn; }

    // Counts from the moment it is made.
    static ElapsedSeconds steadySeconds();

private:
    QByteArray answer(const QString& compact);
    QByteArray atCommand(const QString& rest);
    QByteArray obdRequest(const QByteArray& request);
    QByteArray currentData(int pid) const;
    QByteArray monitorStatus() const;
    QByteArray troubleCodes(char service) const;

    static QByteArray dataLine(const QByteArray& bytes);
    static QByteArray supportBitmap(int base);

    ElapsedSeconds m_elapsed;
    bool m_echoOn = true;
    bool m_codesCleared = false;
};
