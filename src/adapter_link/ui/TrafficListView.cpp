/*
 * Draws a model's rows from two numbers, m_top and m_current, on which painting, hit testing and
 * keyboard moves all rest. Input and model signals update them at once and end in changed(), which
 * asks m_screen for a refresh while the list is visible. refreshScreen() then brings the scroll
 * bar into line, repaints and announces the selection. In the other direction, moves of the bar
 * arrive in scrollContentsBy() and set m_top. Accessible items compare m_renumberings to learn
 * that their row numbers no longer hold.
 */
#include "adapter_link/ui/TrafficListView.h"

#include "adapter_link/ui/ScrollBarSync.h"
#include "adapter_link/ui/TrafficListAccessible.h"
#include "platform/core/Cp932.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

TrafficListView::TrafficListView(QWidget* parent)
    : QAbstractScrollArea(parent), m_screen([this] { refreshScreen(); })
{
    TrafficListAccessible::installFactory();
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(1);
    // The bar reports each of its moves back through scrollContentsBy; the value it is
    // set to is taken before its range, which may move it first.
    m_barSync = new ScrollBarSync(verticalScrollBar(), [this] {
        return ScrollBarSync::Setting{lastTop(), m_visibleRows, m_top};
    });
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    measureRows();
}

// The traffic only grows at its end, so rows come in after every row there is.
void TrafficListView::setModel(QAbstractItemModel* model)
{
    // Without this, signals of the previous model would go on shifting the selection and top row
    // of the new one.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { changed(); });
        connect(m_model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) { rowsRemoved(first, last); });
        connect(m_model, &QAbstractItemModel::modelReset, this, [this] { rowsReplaced(); });
    }
    rowsReplaced();
}

// The record keeps what the adapter sent for the traffic file; the screen shows it as
// the system's own conversion reads it.
QString TrafficListView::displayText(const QString& record)
{
    QString text = Cp932::withoutTwinMarks(record);
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

int TrafficListView::rowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

QString TrafficListView::rowText(int row) const
{
    return displayText(m_model->index(row, 0).data().toString());
}

QString TrafficListView::shownText(int row) const
{
    // The record is cut before it is converted, so the cost depends on the width of the row and
    // not on the length of the record.
    QString beginning = m_model->index(row, 0).data().toString().left(charactersInRow());
    // The cut may fall inside a surrogate pair; the leftover half is no character and is dropped.
    if (!beginning.isEmpty() && beginning.back().isHighSurrogate())
        beginning.chop(1);
    return displayText(beginning);
}

// Every character drawn takes at least a pixel, so no more than one a pixel fits.
int TrafficListView::charactersInRow() const
{
    // A viewport 400 pixels wide leaves 394 after the margins of 3 on each side, so at most 394
    // characters are taken.
    return std::max(0, textRect(rowBand(m_top)).width());
}

void TrafficListView::setCurrentRow(int row)
{
    // A row outside the model clears the selection instead of being moved to the nearest row.
    m_current = (row >= 0 && row < rowCount()) ? row : -1;
    changed();
}

void TrafficListView::scrollToRow(int row)
{
    // Scrolls no further than needed. With top row 10 and 10 visible rows, row 25 gives a top of
    // 16, so rows 16 to 25 are in sight; row 12 moves nothing.
    if (row < m_top)
        setTop(row);
    else if (row >= m_top + m_visibleRows)
        setTop(row - m_visibleRows + 1);
    changed();
}

bool TrafficListView::isRowVisible(int row) const
{
    // Counts whole rows only: with top row 10 and 5 visible rows, row 14 is visible, while row 15
    // is not, even if part of it is drawn.
    return row >= 0 && row < rowCount() && row >= m_top && row < m_top + m_visibleRows;
}

QRect TrafficListView::rowRect(int row) const
{
    if (!isRowVisible(row))
        return {};
    return rowBand(row);
}

// Where a row would be drawn, the one partly in sight below the last whole row included.
QRect TrafficListView::rowBand(int row) const
{
    return QRect(0, (row - m_top) * m_rowHeight, viewport()->width(), m_rowHeight);
}

QRect TrafficListView::textRect(const QRect& band) const
{
    return band.adjusted(3, 0, -3, 0);
}

int TrafficListView::rowAt(const QPoint& point) const
{
    if (point.y() < 0 || point.y() >= viewport()->height())
        return -1;
    // Unlike isRowVisible(), this also finds the partly drawn row at the bottom, so it can be
    // clicked.
    const int row = m_top + point.y() / m_rowHeight;
    return row < rowCount() ? row : -1;
}

void TrafficListView::rowsRemoved(int first, int last)
{
    // Keeps selection and top row on the same records. Removing rows 0 to 9 turns selection 15
    // into 5 and top row 12 into 2. A selected row that was itself removed leaves no selection,
    // and a top row inside the removed range falls back to the first removed position.
    const int removed = last - first + 1;
    ++m_renumberings;
    // The selected record may have a new number, so it must be announced again even if the number
    // happens to match.
    m_announced = -1;
    if (m_current > last)
        m_current -= removed;
    else if (m_current >= first)
        m_current = -1;
    setTop(m_top > last ? m_top - removed : std::min(m_top, first));
    changed();
}

void TrafficListView::rowsReplaced()
{
    ++m_renumberings;
    m_announced = -1;
    m_current = -1;
    m_top = 0;
    changed();
}

int TrafficListView::lastTop() const
{
    // When all rows fit, the difference is zero or negative and the list stays at the top.
    return std::max(0, rowCount() - m_visibleRows);
}

void TrafficListView::setTop(int top)
{
    m_top = std::clamp(top, 0, lastTop());
}

void TrafficListView::measureRows()
{
    m_rowHeight = fontMetrics().height() + 2;
    // With rows 18 pixels high, a viewport of 100 holds 5 whole rows and 10 pixels of a sixth. The
    // minimum of 1 keeps scrolling and paging working in a viewport lower than one row.
    m_visibleRows = std::max(1, viewport()->height() / m_rowHeight);
    // A taller viewport or smaller font lowers the last possible top row, so the present one is
    // clamped again.
    setTop(m_top);
    changed();
}

// Hidden, the list has nothing to paint; showing it brings the screen up to date.
void TrafficListView::changed()
{
    if (isVisible())
        m_screen.request();
}

void TrafficListView::refreshScreen()
{
    m_barSync->follow();
    viewport()->update();
    announceCurrent();
}

// Assistive technology hears of the selected row once a frame at most, however fast
// records come.
void TrafficListView::announceCurrent()
{
    // While accessibility is inactive m_announced stays as it was, so a refresh after activation
    // can still report the selection.
    if (m_current == m_announced || !QAccessible::isActive())
        return;
    m_announced = m_current;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* item = list && m_current >= 0 ? list->child(m_current) : nullptr;
    if (!item)
        return;
    QAccessibleEvent selection(item, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
    if (hasFocus()) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

int TrafficListView::rowForKey(int key) const
{
    const int count = rowCount();
    if (count == 0)
        return -1;
    // With nothing selected, a move starts from the first row in sight.
    const int from = m_current >= 0 ? m_current : m_top;
    // Paging keeps one row in common: with 10 visible rows, Page Down from row 20 leads to row 29.
    // The minimum of 1 lets the keys move even when a single row fits.
    const int page = std::max(1, m_visibleRows - 1);
    switch (key) {
    case Qt::Key_Up:
        // With no selection, Up and Down select the top row itself instead of stepping past it.
        return m_current >= 0 ? std::max(0, from - 1) : from;
    case Qt::Key_Down:
        return m_current >= 0 ? std::min(count - 1, from + 1) : from;
    case Qt::Key_PageUp:
        return std::max(0, from - page);
    case Qt::Key_PageDown:
        return std::min(count - 1, from + page);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count - 1;
    default:
        return -1;
    }
}

void TrafficListView::selectByUser(int row)
{
    m_current = row;
    // scrollToRow() calls changed() even when it does not scroll, so the new highlight is painted
    // in either case.
    scrollToRow(row);
}

void TrafficListView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // One row more than the whole ones is drawn, to fill the strip left at the bottom; rowCount()
    // ends the loop earlier in a short list.
    const int last = std::min(rowCount(), m_top + m_visibleRows + 1);
    for (int row = m_top; row < last; ++row) {
        const QRect rect = rowBand(row);
        const bool selected = row == m_current;
        if (selected)
            painter.fillRect(rect, palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(textRect(rect), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shownText(row));
        if (selected && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect;
            focus.backgroundColor = palette().color(QPalette::Highlight);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void TrafficListView::mousePressEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint());
    // A click below the last row leaves the selection as it is.
    if (row >= 0)
        selectByUser(row);
    event->accept();
}

void TrafficListView::keyPressEvent(QKeyEvent* event)
{
    const int row = rowForKey(event->key());
    if (row < 0) {
        // Keys that do not navigate, and every key in an empty list, go to the base class.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    selectByUser(row);
    event->accept();
}

void TrafficListView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    measureRows();
}

void TrafficListView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // Changes made while hidden requested no refresh, so this one is done directly instead of
    // waiting for the next request.
    refreshScreen();
}

void TrafficListView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The row may have been announced before the list had focus; resetting this makes the refresh
    // send it again, now with a focus event.
    m_announced = -1;
    changed();
}

void TrafficListView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // Only the focus frame disappears, so a repaint is enough and nothing is announced.
    viewport()->update();
}

void TrafficListView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        measureRows();
}

void TrafficListView::scrollContentsBy(int, int)
{
    // The bar counts in rows, so its value is the top row. Painting starts from m_top, hence the
    // whole viewport is repainted and the distances go unused.
    m_top = verticalScrollBar()->value();
    viewport()->update();
}
