#pragma once

#include <QAbstractScrollArea>

class QAbstractItemModel;

// A list box for the traffic records that draws only the rows in sight, so that
// adding a record costs the same whether it holds ten records or hundreds of
// thousands (a general item view lays out every row again for each new one).
// One row is selected at a time: the newest unless the user clicks another.
class TrafficListView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TrafficListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const { return m_model; }

    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    void scrollToRow(int row);
    bool isRowVisible(int row) const;
    int rowHeight() const;

    // How a record reads on one line: its carriage returns shown as blanks.
    static QString displayText(const QString& record);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rowsRemoved(int first, int last);
    void updateScrollRange();
    int rowCount() const;
    int visibleRowCount() const;
    int firstVisibleRow() const;

    QAbstractItemModel* m_model = nullptr;
    int m_current = -1;
};
