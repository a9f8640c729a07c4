#pragma once

#include <QByteArray>
#include <QList>

struct EngineState;

// The live readings of service 01 that the simulated car answers: for each PID the
// data bytes a car would send, worked out from the engine's state, in the byte counts
// the decoders expect.
class SimulatedPids {
public:
    // Empty for a PID the car does not answer.
    static QByteArray dataBytes(int pid, const EngineState& engine);
    // Every PID that dataBytes answers, in no particular order.
    static QList<int> pids();
};
