#pragma once

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class QFont;

// Creates the controls of the window at their twip positions, named as the code
// refers to them (an element of a control array is named "Name(i)").
namespace Controls {

QString arrayName(const QString& name, int index);

QLabel* label(QWidget* parent, const QString& name, const QString& caption,
              int left, int top, int width, int height);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    int left, int top, int width, int height);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption,
                 int left, int top, int width, int height);
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption,
                     int left, int top, int width, int height);
QCheckBox* check(QWidget* parent, const QString& name, const QString& caption,
                 int left, int top, int width, int height);

// Fonts the layout was drawn with, falling back to a Japanese font of this system.
QFont japaneseFont(double pointSize, bool bold = false);

}
