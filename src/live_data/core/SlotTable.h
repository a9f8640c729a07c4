#pragma once

#include <array>

// The applied sensor choice: entry k is the catalogue index of the (k+1)-th chosen
// sensor, packed from entry 0 in catalogue order, -1 where there is none. Only the
// first twenty entries are polled.
struct SlotTable {
    static constexpr int kEntries = 71;
    static constexpr int kPolled = 20;
    static constexpr short kNone = -1;

    std::array<short, kEntries> intSlotSensor{};

    SlotTable() { clear(); }
    void clear() { intSlotSensor.fill(kNone); }
    bool anyUsed() const
    {
        for (short entry : intSlotSensor) {
            if (entry != kNone)
                return true;
        }
        return false;
    }
};
