/*
 * Describes one row by asking the view afresh on each call, so nothing about the record is stored
 * here. The item remembers its row number and the view's renumbering count at creation, and
 * isValid() compares that count before text, rectangle or state is read.
 */
#include "adapter_link/ui/TrafficListItemAccessible.h"

#include "adapter_link/ui/TrafficListView.h"

#include <QWindow>

TrafficListItemAccessible::TrafficListItemAccessible(TrafficListView* view, int row)
    : m_view(view), m_row(row), m_renumberings(view->renumberings())
{
}

bool TrafficListItemAccessible::isValid() const
{
    // The guarded pointer turns null when the view is destroyed, so it is tested first. An item
    // made at count 2 is invalid once the count is 3, even if its row number still exists.
    return m_view && m_view->renumberings() == m_renumberings && m_row < m_view->rowCount();
}

QWindow* TrafficListItemAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TrafficListItemAccessible::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

QString TrafficListItemAccessible::text(QAccessible::Text t) const
{
    // rowText() does not check the row itself, so an invalid item must stop here.
    if (t != QAccessible::Name || !isValid())
        return {};
    return m_view->rowText(m_row);
}

QRect TrafficListItemAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect inViewport = m_view->rowRect(m_row);
    if (inViewport.isEmpty())
        return {};
    return QRect(m_view->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

QAccessible::State TrafficListItemAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = m_row == m_view->currentRow();
    state.focused = state.selected && m_view->hasFocus();
    state.invisible = !m_view->isVisible();
    state.offscreen = !m_view->isRowVisible(m_row);
    return state;
}
