#pragma once

#include <QObject>
#include <functional>

class QScrollBar;

// Keeps a scroll bar in step with a list that grows fast. Setting the bar costs about
// as much as painting the rows, and in a long stream of records its handle stands
// still at the end, so the bar is set only when its picture would change (the handle
// moves or resizes, the bar shows or hides) and always before the user takes hold of
// it: a press or a wheel turn on the bar, or whenever the owner asks.
class ScrollBarSync : public QObject {
public:
    // What the bar stands for: its range from 0 to maximum, a page, the value.
    struct Setting {
        int maximum = 0;
        int pageStep = 1;
        int value = 0;
    };

    ScrollBarSync(QScrollBar* bar, std::function<Setting()> wanted);

    // Sets the bar when what it stands for now would look different.
    void follow();
    // Sets the bar to what it stands for now, whatever it looks like.
    void catchUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set(const Setting& setting);
    Setting shown() const;
    bool looksTheSame(const Setting& a, const Setting& b) const;
    QRect handle(const Setting& setting) const;

    QScrollBar* m_bar;
    std::function<Setting()> m_wanted;
};
