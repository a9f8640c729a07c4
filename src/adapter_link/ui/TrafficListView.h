#pragma once

#include "platform/ui/ScreenPace.h"

#include <QAbstractScrollArea>

class QAbstractItemModel;
class ScrollBarSync;

// A single-selection list box for the traffic records that draws only the rows in
// sight, so that adding a record costs the same whether it holds ten records or
// hundreds of thousands (a general item view lays out every row again for each new
// one). Which row is selected and which rows are in sight changes at once; the screen
// follows at its own pace, once a frame (the scroll bar only when its handle would
// move), so a stream of records costs no more on screen than a still list. The keyboard moves the
// selection as in any list box, and assistive technology sees a list of its rows.
class TrafficListView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TrafficListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const { return m_model; }

    int rowCount() const;
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    void scrollToRow(int row);
    bool isRowVisible(int row) const;
    int rowHeight() const { return m_rowHeight; }
    // Where a row is drawn in the viewport; empty when it is out of sight.
    QRect rowRect(int row) const;
    // The row drawn at a point of the viewport, -1 where there is none.
    int rowAt(const QPoint& point) const;
    // A row's whole text on one line, as assistive technology reads it.
    QString rowText(int row) const;
    // As much of a row's text as the row can show: the beginning of the record, on one
    // line. A reply may be a line of tens of kilobytes, and laying out all of it for
    // every row in sight in every frame would stall the requests.
    QString shownText(int row) const;
    // Counts the times rows were taken away or replaced, after which a row number may
    // stand for another record.
    int renumberings() const { return m_renumberings; }

    // How a record reads on one line: its carriage returns shown as blanks.
    static QString displayText(const QString& record);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void rowsRemoved(int first, int last);
    void rowsReplaced();
    // The row that a navigation key leads to, -1 for a key that does not navigate.
    int rowForKey(int key) const;
    QRect rowBand(int row) const;
    QRect textRect(const QRect& band) const;
    int charactersInRow() const;
    void selectByUser(int row);
    void measureRows();
    int visibleRowCount() const { return m_visibleRows; }
    int lastTop() const;
    void setTop(int top);
    void changed();
    void refreshScreen();
    void announceCurrent();

    QAbstractItemModel* m_model = nullptr;
    int m_current = -1;
    int m_top = 0;
    int m_rowHeight = 1;
    int m_visibleRows = 1;
    int m_renumberings = 0;
    int m_announced = -1;
    ScreenPace m_screen;
    ScrollBarSync* m_barSync;
};
