/*
 * Keeps a panel-to-place table whose first twenty entries stay a permutation through reset and
 * MovePanel, so a search by place finds one panel.
 */
#include "live_data/core/PanelArrangement.h"

PanelArrangement::PanelArrangement()
{
    reset();
}

void PanelArrangement::reset()
{
    for (int panel = 0; panel < kPanels; ++panel)
        intPanelSlot[panel] = static_cast<short>(panel);
}

int PanelArrangement::panelAtSlot(int slot) const
{
    for (int panel = 0; panel < kPanels; ++panel) {
        if (intPanelSlot[panel] == slot)
            return panel;
    }
    return -1;
}

void PanelArrangement::MovePanel(int src, int dst)
{
    const int a = intPanelSlot[src];
    const int b = intPanelSlot[dst];
    if (a < b) {
        // Going upwards, each place searched still holds a single panel; the other direction could
        // find one already moved.
        for (int k = a + 1; k <= b; ++k)
            intPanelSlot[panelAtSlot(k)] = static_cast<short>(k - 1);
        intPanelSlot[src] = static_cast<short>(b);
    } else if (a > b) {
        for (int k = a - 1; k >= b; --k)
            intPanelSlot[panelAtSlot(k)] = static_cast<short>(k + 1);
        intPanelSlot[src] = static_cast<short>(b);
    }
}
