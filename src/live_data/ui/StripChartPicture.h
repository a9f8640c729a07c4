#pragma once

#include "platform/ui/ScreenPace.h"

#include <QImage>
#include <QWidget>
#include <vector>

class QColor;
class QPointF;

// The chart's picture: a white strip far wider than its frame, drawn on in user units
// (x 0 to 5000 from the left edge to the right, y -102 at the top to +2 at the bottom)
// and scrolled by moving it within the frame. What is drawn is kept in an image behind
// the widget, so another tab or a covering window loses nothing; painting only copies
// that image. Strokes are handed in one by one as readings come, but drawn into the
// image together: once a frame while the picture is in sight, and when it comes into
// sight otherwise (a bounded number at most wait for that).
class StripChartPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr double kScaleWidth = 5000;
    static constexpr double kScaleTop = -102;
    static constexpr double kScaleHeight = 104;

    explicit StripChartPicture(QWidget* parent = nullptr);

    void clear();
    void drawLine(const QPointF& from, const QPointF& to, const QColor& colour);
    void drawPoint(const QPointF& at, const QColor& colour);

    // The position of the left edge within the frame, in twips. The twips are kept as
    // set, so that steps smaller than a pixel add up.
    int left() const { return m_left; }
    void setLeft(int twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Stroke {
        QPoint from;
        QPoint to;
        QRgb colour;
        bool line;
    };

    void add(const Stroke& stroke);
    void moveToLeft();
    void drawWaiting();
    void showDrawn();
    QPoint toPixels(const QPointF& user) const;
    QImage& image();

    QImage m_image;
    std::vector<Stroke> m_waiting;
    QRect m_drawnUnseen;
    ScreenPace m_screen;
    int m_left = 0;
};
