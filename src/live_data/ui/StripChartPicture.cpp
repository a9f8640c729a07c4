#include "live_data/ui/StripChartPicture.h"

#include "platform/ui/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {
// Far beyond any picture, near enough that pixel arithmetic cannot overflow; a reading
// far off the scale still draws its stroke towards the edge it left by.
constexpr double kPixelLimit = 1e6;

int pixelOf(double position)
{
    return static_cast<int>(std::floor(qBound(-kPixelLimit, position, kPixelLimit)));
}
}

StripChartPicture::StripChartPicture(QWidget* parent) : QWidget(parent)
{
    // Every pixel comes from the image; nothing behind the widget needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void StripChartPicture::clear()
{
    image().fill(Qt::white);
    update();
}

void StripChartPicture::drawLine(const QPointF& from, const QPointF& to, const QColor& colour)
{
    const QPoint a = toPixels(from);
    const QPoint b = toPixels(to);
    QPainter painter(&image());
    painter.setPen(QPen(colour, 0));
    painter.drawLine(a, b);
    repaintAround(a, b);
}

void StripChartPicture::drawPoint(const QPointF& at, const QColor& colour)
{
    const QPoint a = toPixels(at);
    QPainter painter(&image());
    painter.setPen(QPen(colour, 0));
    painter.drawPoint(a);
    repaintAround(a, a);
}

void StripChartPicture::setLeft(int twips)
{
    m_left = twips;
    move(Twips::toPixels(twips), y());
}

void StripChartPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image(), event->rect());
}

QPoint StripChartPicture::toPixels(const QPointF& user) const
{
    return QPoint(pixelOf(user.x() * width() / kScaleWidth),
                  pixelOf((user.y() - kScaleTop) * height() / kScaleHeight));
}

// Made when first needed and whenever the size has changed, keeping what it held.
QImage& StripChartPicture::image()
{
    if (m_image.size() != size()) {
        QImage resized(size(), QImage::Format_RGB32);
        resized.fill(Qt::white);
        QPainter(&resized).drawImage(0, 0, m_image);
        m_image = resized;
    }
    return m_image;
}

// Only the few pixels a stroke touched are painted again, never the whole strip.
void StripChartPicture::repaintAround(const QPoint& a, const QPoint& b)
{
    update(QRect(a, b).normalized().adjusted(-1, -1, 1, 1));
}
