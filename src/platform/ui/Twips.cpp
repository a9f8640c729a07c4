/*
 * Converts twips to whole pixels and back, and places widgets by twip coordinates.
 */
#include "platform/ui/Twips.h"

#include <QWidget>
#include <cmath>

namespace Twips {

int toPixels(int twips)
{
    // 100 twips are 6.67 pixels and become 7, which fromPixels turns into 105, so a round trip can
    // change a value.
    return static_cast<int>(std::lround(twips / static_cast<double>(kPerPixel)));
}

int fromPixels(int pixels)
{
    return pixels * kPerPixel;
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void move(QWidget* widget, int left, int top)
{
    widget->move(toPixels(left), toPixels(top));
}

}
