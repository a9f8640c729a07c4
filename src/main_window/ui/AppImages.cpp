/*
 * Paints the program's icon, status banners and check-engine lamps with QPainter. The private
 * helpers hold the shared layouts, and the public functions supply the texts, sizes and colours
 * that tell one picture from the next. Nothing is cached: each call paints a new pixmap. A QPixmap
 * needs a running GUI application, so none of these may be called before that exists.
 */
#include "main_window/ui/AppImages.h"

#include "platform/ui/Controls.h"

#include <QPainter>
#include <QPainterPath>

namespace AppImages {

namespace {

QPixmap banner(const QColor& background, const QString& text)
{
    QPixmap pixmap(256, 64);
    pixmap.fill(background);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    // The one-pixel outline reaches one pixel past the given width and height, so 255 by 63 puts
    // it on the last column and row of the 256 by 64 pixmap.
    painter.drawRect(0, 0, 255, 63);
    QFont font = Controls::japaneseFont(20, true);
    // A size in pixels keeps the text in proportion to the 64-pixel banner whatever the screen's
    // dots per inch.
    font.setPixelSize(30);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 256, 64), Qt::AlignCenter, text);
    return pixmap;
}

// An engine block seen from the side, in a unit box of 100 x 60, with "CHECK" inside.
QPainterPath engineOutline()
{
    QPainterPath path;
    path.moveTo(18, 14);
    path.lineTo(40, 14);
    path.lineTo(40, 8);
    path.lineTo(30, 8);
    path.lineTo(30, 3);
    path.lineTo(62, 3);
    path.lineTo(62, 8);
    path.lineTo(52, 8);
    path.lineTo(52, 14);
    path.lineTo(74, 14);
    path.lineTo(82, 22);
    path.lineTo(90, 22);
    path.lineTo(90, 16);
    path.lineTo(97, 16);
    path.lineTo(97, 50);
    path.lineTo(90, 50);
    path.lineTo(90, 44);
    path.lineTo(82, 44);
    path.lineTo(72, 56);
    path.lineTo(26, 56);
    path.lineTo(18, 48);
    path.lineTo(10, 48);
    path.lineTo(10, 40);
    path.lineTo(3, 40);
    path.lineTo(3, 24);
    path.lineTo(10, 24);
    path.lineTo(10, 18);
    path.lineTo(18, 18);
    path.closeSubpath();
    return path;
}

QPixmap lamp(int width, int height, const QColor& colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on everything is drawn in the 100 by 60 units of the outline, pen and font
    // included. At 58 by 39 the factors are 0.58 and 0.65, so the 5-unit pen comes out about 3
    // pixels thick.
    painter.scale(width / 100.0, height / 60.0);
    QPen pen(colour, 5);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(engineOutline());
    QFont font;
    font.setFamily(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(17);
    painter.setFont(font);
    painter.drawText(QRectF(14, 18, 72, 34), Qt::AlignCenter, QStringLiteral("CHECK"));
    return pixmap;
}

}

QPixmap applicationIconPixmap()
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A dial face with a needle: live engine data at a glance.
    painter.setPen(QPen(QColor(0x20, 0x30, 0x50), 2));
    painter.setBrush(QColor(0x2a, 0x5d, 0xb0));
    painter.drawEllipse(QRectF(2, 2, 44, 44));
    painter.setBrush(QColor(0xf4, 0xf6, 0xfa));
    painter.drawEllipse(QRectF(7, 7, 34, 34));
    painter.setPen(QPen(QColor(0x20, 0x30, 0x50), 2));
    // Seven ticks from -135 to +135 degrees, 0 being straight up, leave the bottom quarter of the
    // dial open for the amber bar drawn last. Save and restore keep the rotations from adding up.
    for (int tick = 0; tick < 7; ++tick) {
        painter.save();
        painter.translate(24, 24);
        painter.rotate(-135 + tick * 45);
        painter.drawLine(QPointF(0, -16), QPointF(0, -12));
        painter.restore();
    }
    painter.save();
    painter.translate(24, 24);
    // Positive angles turn clockwise, so the needle points to the upper right, with a short tail 3
    // units behind the pivot.
    painter.rotate(50);
    painter.setPen(QPen(QColor(0xe0, 0x30, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(0, 3), QPointF(0, -14));
    painter.restore();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x30, 0x50));
    // Drawn after the needle so that the hub covers its pivot.
    painter.drawEllipse(QRectF(21, 21, 6, 6));
    painter.setBrush(QColor(0xff, 0xb0, 0x00));
    painter.drawRoundedRect(QRectF(17, 33, 14, 5), 2, 2);
    return pixmap;
}

QIcon applicationIcon()
{
    return QIcon(applicationIconPixmap());
}

QPixmap connectingBanner()
{
    return banner(QColor(0xff, 0xff, 0x00), QStringLiteral("接続中.."));
}

QPixmap connectedBanner()
{
    return banner(QColor(0x00, 0xc0, 0x00), QStringLiteral("接続 OK"));
}

QPixmap lampLit()
{
    return lamp(58, 39, QColor(0xff, 0xb0, 0x00));
}

QPixmap lampUnlit()
{
    return lamp(55, 37, QColor(0xc8, 0xc8, 0xc8));
}

}
