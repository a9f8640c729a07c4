/*
 * Computes the whole engine state from the seconds since the start, with sine waves of different
 * periods for movement and exponentials for warming up. at() builds the values on one another:
 * speed decides idling, rpm and throttle, these give the load, and the load gives pressure and air
 * flow. Its assignments must therefore keep that order.
 */
#include "EngineState.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDriveCycleSeconds = 120;
constexpr double kTopSpeedKmh = 100;

double wave(double seconds, double periodSeconds)
{
    return std::sin(2 * kPi * seconds / periodSeconds);
}

// The cycle's speed without the small wiggles, 0 at the start of every cycle.
double cycleSpeed(double seconds)
{
    // Swings between 0 and the top speed: 50 km/h after 30 s, 100 after 60 s, 0 again after 120 s.
    return kTopSpeedKmh / 2 * (1 - std::cos(2 * kPi * seconds / kDriveCycleSeconds));
}

// The integral of cycleSpeed, so that the distance grows exactly as the speed says.
double cycleDistanceKm(double seconds)
{
    const double kmhSeconds = kTopSpeedKmh / 2
        * (seconds - kDriveCycleSeconds / (2 * kPi) * std::sin(2 * kPi * seconds / kDriveCycleSeconds));
    return kmhSeconds / 3600;
}

} // namespace

EngineState EngineState::at(double seconds)
{
    EngineState s;
    s.seconds = seconds;
    s.speedKmh = std::clamp(cycleSpeed(seconds) + 2 * wave(seconds, 7), 0.0, kTopSpeedKmh);
    // Below 3 km/h rpm and throttle stop following the speed.
    const bool idling = s.speedKmh < 3;
    s.rpm = idling ? 800 + 40 * wave(seconds, 3)
                   : std::clamp(900 + 21 * s.speedKmh + 120 * wave(seconds, 5), 750.0, 3000.0);
    s.throttlePct = idling ? 12 : std::clamp(15 + 0.25 * s.speedKmh + 8 * wave(seconds, 9), 12.0, 60.0);
    s.loadPct = std::clamp(18 + 0.012 * s.rpm + 0.4 * (s.throttlePct - 12), 15.0, 80.0);
    s.coolantC = 81 + 9 * (1 - std::exp(-seconds / 200)) + 2 * wave(seconds, 90);
    s.intakeC = 30 + 4 * wave(seconds, 150);
    s.mapKpa = 28 + 0.7 * s.loadPct;
    s.mafGs = s.rpm * s.loadPct / 4000;
    s.timingDeg = 8 + s.rpm / 250 + wave(seconds, 4);
    s.shortTrimPct = 4 * wave(seconds, 1.7);
    s.longTrimPct = 2.3;
    s.upstreamO2Volts = 0.5 + 0.4 * wave(seconds, 1.1);
    s.lambda = 1 + 0.03 * wave(seconds, 1.3);
    s.catalystC = 350 + s.rpm / 15 - 75 * std::exp(-seconds / 300);
    s.ecuVolts = 14.1 + 0.1 * wave(seconds, 11);
    // Falls one point in 600 s and stays at 5 from 34200 s on.
    s.fuelLevelPct = std::max(5.0, 62 - seconds / 600);
    s.distanceKm = cycleDistanceKm(seconds);
    return s;
}
