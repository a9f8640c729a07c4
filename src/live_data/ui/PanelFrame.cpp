#include "live_data/ui/PanelFrame.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>

PanelFrame::PanelFrame(int index, QWidget* parent) : QGroupBox(parent), m_index(index)
{
    setAcceptDrops(true);
}

const char* PanelFrame::mimeType()
{
    return "application/x-vantorq-panel";
}

bool PanelFrame::onFrameItself(const QPoint& position) const
{
    return childAt(position) == nullptr;
}

void PanelFrame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !onFrameItself(event->position().toPoint())) {
        QGroupBox::mousePressEvent(event);
        return;
    }
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(mimeType()), QByteArray::number(m_index));
    drag->setMimeData(data);
    drag->setPixmap(grab());
    drag->setHotSpot(event->position().toPoint());
    drag->exec(Qt::MoveAction);
    emit dragFinished();
}

void PanelFrame::pointerOnFrame(bool onFrame)
{
    if (onFrame == m_pointerOnFrame) {
        if (onFrame)
            emit DragOver(m_index, Over);
        return;
    }
    m_pointerOnFrame = onFrame;
    emit DragOver(m_index, onFrame ? Enter : Leave);
}

void PanelFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(mimeType()))) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    pointerOnFrame(onFrameItself(event->position().toPoint()));
}

void PanelFrame::dragMoveEvent(QDragMoveEvent* event)
{
    const bool onFrame = onFrameItself(event->position().toPoint());
    pointerOnFrame(onFrame);
    if (onFrame)
        event->acceptProposedAction();
    else
        event->ignore();
}

void PanelFrame::dragLeaveEvent(QDragLeaveEvent*)
{
    pointerOnFrame(false);
}

void PanelFrame::dropEvent(QDropEvent* event)
{
    m_pointerOnFrame = false;
    if (!onFrameItself(event->position().toPoint())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit DragDrop(m_index);
}
