#pragma once

#include <QGroupBox>

// A gauge panel's frame: pressing the mouse on it starts dragging the panel, and the
// frame is what a dragged panel is dropped on. The drag follows the held mouse rather
// than running a loop of its own, so a polling tick that a press interrupted goes on
// while the panel is being dragged.
class PanelFrame : public QGroupBox {
    Q_OBJECT
public:
    enum DragState { Enter = 0, Leave = 1, Over = 2 };

    PanelFrame(int index, QWidget* parent = nullptr);

    int index() const { return m_index; }
    // Whether a point (in global coordinates) lies on the frame itself, not on one of
    // the controls inside it.
    bool onFrameItself(const QPoint& global) const;

signals:
    void dragStarted(int index, const QPoint& global);
    void dragMoved(const QPoint& global);
    void dragReleased(const QPoint& global);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_index;
    bool m_dragging = false;
};
