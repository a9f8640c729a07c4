#pragma once

#include "live_data/core/PanelArrangement.h"

#include <QObject>
#include <QPoint>

class LiveDataPage;

// The twenty gauge panels: clearing them, and moving them about the grid by drag
// and drop. What a panel shows stays bound to its number, wherever it stands.
class GaugePanels : public QObject {
    Q_OBJECT
public:
    explicit GaugePanels(LiveDataPage& page, QObject* parent = nullptr);

    // Start-up: every panel in the place of its own number, nothing being dragged.
    void resetArrangement();
    void ResetPanels();

    void FrameItem_DragOver(int index, int state);
    void FrameItem_DragDrop(int index);
    // A drag that ended somewhere other than on a panel: it is forgotten, so the next drag
    // starts afresh.
    void dragEnded();

    // The held mouse, in global coordinates: where it is tells which frame reports the
    // drag (entering, leaving or moving over it) and which one it is dropped on.
    void dragMovedTo(const QPoint& global);
    void dragReleasedAt(const QPoint& global);

    const PanelArrangement& arrangement() const { return m_arrangement; }
    short intDragMark = PanelArrangement::kNoDrag;
    short intDragged = 0;

private:
    void ArrangePanels();
    int frameUnder(const QPoint& global) const;

    LiveDataPage& m_page;
    PanelArrangement m_arrangement;
    int m_pointerOver = -1;  // the frame the held mouse is over, -1 for none
};
