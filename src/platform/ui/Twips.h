#pragma once

class QWidget;

// Positions and sizes are kept in twips, as the layout was drawn; 15 twips make a pixel.
namespace Twips {
constexpr int kPerPixel = 15;
int toPixels(int twips);
int fromPixels(int pixels);
void place(QWidget* widget, int left, int top, int width, int height);
void move(QWidget* widget, int left, int top);
}
