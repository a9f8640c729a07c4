/*
 * Turns a left press on the bare frame into a drag and reports it by signals in global
 * coordinates, from the press through the moves to the release.
 */
#include "live_data/ui/PanelFrame.h"

#include <QMouseEvent>

PanelFrame::PanelFrame(int index, QWidget* parent) : QGroupBox(parent), m_index(index) {}

bool PanelFrame::onFrameItself(const QPoint& global) const
{
    const QPoint local = mapFromGlobal(global);
    // childAt finds visible children only, so the hint label does not block a press while hidden.
    return rect().contains(local) && childAt(local) == nullptr;
}

void PanelFrame::mousePressEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (event->button() != Qt::LeftButton || !onFrameItself(global)) {
        QGroupBox::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    grabMouse(Qt::ClosedHandCursor);
    emit dragStarted(m_index, global);
}

void PanelFrame::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        emit dragMoved(event->globalPosition().toPoint());
    else
        QGroupBox::mouseMoveEvent(event);
}

void PanelFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QGroupBox::mouseReleaseEvent(event);
        return;
    }
    // The drag is ended before the signal, so its handlers run with the mouse no longer grabbed.
    m_dragging = false;
    releaseMouse();
    emit dragReleased(event->globalPosition().toPoint());
}
