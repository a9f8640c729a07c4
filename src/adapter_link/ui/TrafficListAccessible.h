#pragma once

#include <QAccessibleWidget>
#include <QHash>

class TrafficListView;

// What assistive technology sees of the traffic list: a list whose children are its
// rows, each a list item with the row's text as shown. Rows are made into items only
// when asked for, so a record costs nothing here however long the list grows; the
// items made are dropped when rows are taken away or replaced, since their numbers
// then stand for other records.
class TrafficListAccessible : public QAccessibleWidget {
public:
    explicit TrafficListAccessible(TrafficListView* view);
    ~TrafficListAccessible() override;
    TrafficListAccessible(const TrafficListAccessible&) = delete;
    TrafficListAccessible& operator=(const TrafficListAccessible&) = delete;

    // Makes every TrafficListView answer with this interface; the first call counts.
    static void installFactory();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    TrafficListView* view() const;
    void forgetStaleItems() const;
    void forgetItems() const;

    mutable QHash<int, QAccessible::Id> m_items;
    mutable int m_renumberings = 0;
};
