/*
 * Builds the window's controls, one call each: the widget is created with its parent and caption,
 * then named sets its object name and twip geometry and hands it back for settings particular to
 * its kind. The parent owns the widget and deletes it, so callers can keep plain pointers.
 * Positions count from the parent's corner, so a control inside a frame is placed relative to that
 * frame.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace Controls {

namespace {
// Returns the widget under its own type, so setWordWrap or setAutoDefault can follow without a
// cast.
template <typename W>
W* named(W* widget, const QString& name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    Twips::place(widget, left, top, width, height);
    return widget;
}
}

QString arrayName(const QString& name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption,
              int left, int top, int width, int height)
{
    auto* widget = named(new QLabel(caption, parent), name, left, top, width, height);
    // QLabel centres its text vertically by default; a short caption in a tall label would
    // otherwise sit too low.
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widget->setWordWrap(true);
    return widget;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    int left, int top, int width, int height)
{
    auto* widget = named(new QPushButton(caption, parent), name, left, top, width, height);
    // In a dialog, push buttons are auto-default, and Enter could press one that nobody chose.
    widget->setAutoDefault(false);
    return widget;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption,
                 int left, int top, int width, int height)
{
    return named(new QGroupBox(caption, parent), name, left, top, width, height);
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption,
                     int left, int top, int width, int height)
{
    return named(new QRadioButton(caption, parent), name, left, top, width, height);
}

QCheckBox* check(QWidget* parent, const QString& name, const QString& caption,
                 int left, int top, int width, int height)
{
    return named(new QCheckBox(caption, parent), name, left, top, width, height);
}

QFont japaneseFont(double pointSize, bool bold)
{
    QFont font;
    // Qt tries the families in this order and moves on when one is not installed.
    font.setFamilies({QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}
