/*
 * Answers Qt's accessibility queries for a TrafficListView. Qt reaches the list through the
 * installed factory; child() then looks a row up in m_items or makes and registers an item for it.
 * Before each lookup the view's renumbering count is compared with the one last seen, and a
 * difference empties the hash. Qt's accessibility cache holds the items themselves, so m_items
 * keeps just their ids and must delete them through that cache.
 */
#include "adapter_link/ui/TrafficListAccessible.h"

#include "adapter_link/ui/TrafficListItemAccessible.h"
#include "adapter_link/ui/TrafficListView.h"

namespace {
QAccessibleInterface* trafficListFactory(const QString& className, QObject* object)
{
    // Qt offers an object under its own class name and then those of its base classes, so a
    // subclass of the view matches here too.
    if (className == QLatin1String(TrafficListView::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new TrafficListAccessible(static_cast<TrafficListView*>(object));
    return nullptr;
}
}

TrafficListAccessible::TrafficListAccessible(TrafficListView* view)
    : QAccessibleWidget(view, QAccessible::List), m_renumberings(view->renumberings())
{
}

TrafficListAccessible::~TrafficListAccessible()
{
    forgetItems();
}

void TrafficListAccessible::installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(trafficListFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

TrafficListView* TrafficListAccessible::view() const
{
    return static_cast<TrafficListView*>(widget());
}

int TrafficListAccessible::childCount() const
{
    return view()->rowCount();
}

QAccessibleInterface* TrafficListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // This has to come before the lookup, or an item made for an earlier record could be found
    // under the same number.
    forgetStaleItems();
    const auto found = m_items.constFind(index);
    if (found != m_items.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* item = new TrafficListItemAccessible(view(), index);
    m_items.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int TrafficListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* item = dynamic_cast<const TrafficListItemAccessible*>(child);
    // An item from before a renumbering gives -1, as its old number may now belong to another
    // record.
    return item && item->isValid() && item->view() == view() ? item->row() : -1;
}

QAccessibleInterface* TrafficListAccessible::childAt(int x, int y) const
{
    const int row = view()->rowAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return row >= 0 ? child(row) : nullptr;
}

QAccessibleInterface* TrafficListAccessible::focusChild() const
{
    // With no row selected currentRow() is -1, which child() answers with null.
    return view()->hasFocus() ? child(view()->currentRow()) : nullptr;
}

void TrafficListAccessible::forgetStaleItems() const
{
    if (m_renumberings == view()->renumberings())
        return;
    forgetItems();
    m_renumberings = view()->renumberings();
}

void TrafficListAccessible::forgetItems() const
{
    for (const QAccessible::Id id : std::as_const(m_items))
        QAccessible::deleteAccessibleInterface(id);
    m_items.clear();
}
