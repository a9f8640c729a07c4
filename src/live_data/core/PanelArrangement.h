#pragma once

#include <array>

// Which of the twenty places of the panel grid each panel stands in. Places are
// numbered down three columns of seven, seven and six rows.
class PanelArrangement {
public:
    static constexpr int kPanels = 20;
    static constexpr int kNoDrag = 999;

    PanelArrangement();

    // Every panel back in the place of its own number.
    void reset();
    // The dragged panel takes the target's place; the panels between close up.
    void MovePanel(int src, int dst);

    int slotOf(int panel) const { return intPanelSlot[panel]; }

    // Twip positions on the page: before any move, and once panels have been arranged.
    static int designLeft(int panel) { return 780 + 3720 * (panel / 7); }
    static int designTop(int panel) { return 120 + 840 * (panel % 7); }
    static int arrangedLeft(int slot) { return 480 + 3720 * (slot / 7); }
    static int arrangedTop(int slot) { return 120 + 840 * (slot % 7); }

    // Entry 20 plays no part; it is kept so the table has the size it always had.
    std::array<short, kPanels + 1> intPanelSlot{};

private:
    int panelAtSlot(int slot) const;
};
