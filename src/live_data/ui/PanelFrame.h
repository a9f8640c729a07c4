#pragma once

#include <QGroupBox>

// A gauge panel's frame: pressing the mouse on it drags the panel, and it is the one
// place a dragged panel can be dropped. The controls inside it are not: over them the
// pointer counts as having left the frame.
class PanelFrame : public QGroupBox {
    Q_OBJECT
public:
    enum DragState { Enter = 0, Leave = 1, Over = 2 };

    PanelFrame(int index, QWidget* parent = nullptr);

    int index() const { return m_index; }

    static const char* mimeType();

signals:
    void DragOver(int index, int state);
    void DragDrop(int index);
    // A drag that began on this frame has ended, dropped or not.
    void dragFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool onFrameItself(const QPoint& position) const;
    void pointerOnFrame(bool onFrame);

    int m_index;
    bool m_pointerOnFrame = false;
};
