#include "live_data/ui/StripChartPicture.h"

#include "platform/ui/Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {
// Far beyond any picture, near enough that pixel arithmetic cannot overflow; a reading
// far off the scale still draws its stroke towards the edge it left by.
constexpr double kPixelLimit = 1e6;
// Far more than a frame brings, few enough to draw in a moment when the chart is shown.
constexpr size_t kMostWaiting = 16384;

int pixelOf(double position)
{
    return static_cast<int>(std::floor(qBound(-kPixelLimit, position, kPixelLimit)));
}
}

StripChartPicture::StripChartPicture(QWidget* parent) : QWidget(parent), m_screen([this] { showDrawn(); })
{
    // Every pixel comes from the image; nothing behind the widget needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void StripChartPicture::clear()
{
    m_waiting.clear();
    image().fill(Qt::white);
    m_drawnUnseen = rect();
    if (isVisible())
        m_screen.request();
}

void StripChartPicture::drawLine(const QPointF& from, const QPointF& to, const QColor& colour)
{
    add({toPixels(from), toPixels(to), colour.rgb(), true});
}

void StripChartPicture::drawPoint(const QPointF& at, const QColor& colour)
{
    const QPoint a = toPixels(at);
    add({a, a, colour.rgb(), false});
}

void StripChartPicture::add(const Stroke& stroke)
{
    m_waiting.push_back(stroke);
    if (m_waiting.size() >= kMostWaiting)
        drawWaiting();
    if (isVisible())
        m_screen.request();
}

void StripChartPicture::drawWaiting()
{
    if (m_waiting.empty())
        return;
    QPainter painter(&image());
    for (const Stroke& stroke : m_waiting) {
        painter.setPen(QPen(QColor::fromRgb(stroke.colour), 0));
        if (stroke.line)
            painter.drawLine(stroke.from, stroke.to);
        else
            painter.drawPoint(stroke.to);
        m_drawnUnseen |= QRect(stroke.from, stroke.to).normalized().adjusted(-1, -1, 1, 1);
    }
    m_waiting.clear();
}

// Only the pixels the strokes of the frame touched are painted again, never the whole strip.
void StripChartPicture::showDrawn()
{
    moveToLeft();
    drawWaiting();
    update(m_drawnUnseen);
    m_drawnUnseen = QRect();
}

// In sight, the picture moves with the frame, as the strokes are drawn; out of sight a
// move costs nothing, so it stands where it was put at once.
void StripChartPicture::setLeft(int twips)
{
    m_left = twips;
    if (isVisible())
        m_screen.request();
    else
        moveToLeft();
}

void StripChartPicture::moveToLeft()
{
    move(Twips::toPixels(m_left), y());
}

void StripChartPicture::paintEvent(QPaintEvent* event)
{
    // Coming into sight, or asked for a picture of itself: everything handed in so far.
    drawWaiting();
    if (!m_drawnUnseen.isEmpty())
        m_screen.request();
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
