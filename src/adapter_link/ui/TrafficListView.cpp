#include "adapter_link/ui/TrafficListView.h"

#include <QAbstractItemModel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

TrafficListView::TrafficListView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void TrafficListView::setModel(QAbstractItemModel* model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_current = -1;
    if (m_model) {
        connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
            updateScrollRange();
            viewport()->update();
        });
        connect(m_model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) { rowsRemoved(first, last); });
        connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
            m_current = -1;
            updateScrollRange();
            viewport()->update();
        });
    }
    updateScrollRange();
    viewport()->update();
}

QString TrafficListView::displayText(const QString& record)
{
    QString text = record;
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

int TrafficListView::rowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

int TrafficListView::rowHeight() const
{
    return fontMetrics().height() + 2;
}

int TrafficListView::visibleRowCount() const
{
    return std::max(1, viewport()->height() / rowHeight());
}

int TrafficListView::firstVisibleRow() const
{
    return verticalScrollBar()->value();
}

void TrafficListView::updateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, rowCount() - visibleRowCount()));
    bar->setPageStep(visibleRowCount());
    bar->setSingleStep(1);
}

void TrafficListView::rowsRemoved(int first, int last)
{
    const int removed = last - first + 1;
    if (m_current > last)
        m_current -= removed;
    else if (m_current >= first)
        m_current = -1;
    QScrollBar* bar = verticalScrollBar();
    const int top = bar->value() > last ? bar->value() - removed : std::min(bar->value(), first);
    updateScrollRange();
    bar->setValue(top);
    viewport()->update();
}

void TrafficListView::setCurrentRow(int row)
{
    m_current = (row >= 0 && row < rowCount()) ? row : -1;
    viewport()->update();
}

void TrafficListView::scrollToRow(int row)
{
    const int first = firstVisibleRow();
    const int visible = visibleRowCount();
    if (row < first)
        verticalScrollBar()->setValue(row);
    else if (row >= first + visible)
        verticalScrollBar()->setValue(row - visible + 1);
}

bool TrafficListView::isRowVisible(int row) const
{
    return row >= firstVisibleRow() && row < firstVisibleRow() + visibleRowCount();
}

void TrafficListView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const int height = rowHeight();
    const int first = firstVisibleRow();
    const int last = std::min(rowCount(), first + visibleRowCount() + 1);
    for (int row = first; row < last; ++row) {
        const QRect rect(0, (row - first) * height, viewport()->width(), height);
        const bool selected = row == m_current;
        if (selected)
            painter.fillRect(rect, palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QString text = displayText(m_model->index(row, 0).data().toString());
        painter.drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
    }
}

void TrafficListView::mousePressEvent(QMouseEvent* event)
{
    const int row = firstVisibleRow() + event->position().toPoint().y() / rowHeight();
    if (row < rowCount())
        setCurrentRow(row);
}

void TrafficListView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}
