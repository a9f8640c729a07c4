#pragma once

// What the simulated car is doing at one moment of an endless, repeating drive: pulling
// away from idle, cruising up to about 100 km/h and slowing down again, while the engine
// warms up and the oxygen sensors swing around the ideal mixture.
//
// A pure function of the time since the car was started, so a reply can be worked out
// for any moment without keeping history.
struct EngineState {
    static EngineState at(double seconds);

    double seconds = 0;        // since the engine was started
    double speedKmh = 0;       // 0 .. 100
    double rpm = 0;            // 750 .. 3000
    double throttlePct = 0;
    double loadPct = 0;
    double coolantC = 0;       // 80 .. 95
    double intakeC = 0;
    double mapKpa = 0;
    double mafGs = 0;
    double timingDeg = 0;
    double shortTrimPct = 0;
    double longTrimPct = 0;
    double upstreamO2Volts = 0; // narrow-band sensor ahead of the catalyst, 0.1 .. 0.9
    double lambda = 0;          // wide-range sensors, about 1
    double catalystC = 0;
    double ecuVolts = 0;
    double fuelLevelPct = 0;
    double distanceKm = 0;      // driven since the engine was started
};
