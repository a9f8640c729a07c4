#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class TrafficListView;

// One row of the traffic list as assistive technology sees it: a list item named by
// the row's text as shown, selected when it is the list's selected row. It stands for
// its row until rows of the list are taken away or replaced, and is invalid after.
class TrafficListItemAccessible : public QAccessibleInterface {
public:
    TrafficListItemAccessible(TrafficListView* view, int row);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

    int row() const { return m_row; }
    const TrafficListView* view() const { return m_view.data(); }

private:
    QPointer<TrafficListView> m_view;
    int m_row;
    int m_renumberings;
};
