/*
 * Builds and runs a small frameless window with an icon, a title label and a black ground. The
 * constructor fixes the size before centring, since the position is worked out from it. Clicks on
 * the window, clicks on the label and key presses all end in Unload, the label's by way of an
 * event filter.
 */
#include "post_install/ui/frmSplash.h"

#include "main_window/ui/AppImages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

const QColor kBackground(0x00, 0x00, 0x00);
const QColor kTitleColour(0xFF, 0xC0, 0x80);

void paintOn(QWidget* widget, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

bool isClick(const QEvent* event)
{
    // The type is tested first, since the cast is valid only for mouse events.
    return event->type() == QEvent::MouseButtonRelease
        && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

}

// A tool window keeps the splash out of the taskbar and, unlike a splash-screen window,
// still takes the focus that lets a key close it.
frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(Twips::toPixels(2955), Twips::toPixels(705));
    paintOn(this, kTitleColour);
    buildLabel();
    centreOnScreen();
}

void frmSplash::buildLabel()
{
    Label1 = Controls::label(this, QStringLiteral("Label1"), QStringLiteral("Vantorq"), 840, 240, 2055, 375);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    Label1->setFont(font);
    paintOn(Label1, kTitleColour);
    Label1->installEventFilter(this);
}

void frmSplash::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the window stays where the window system puts it.
    if (screen)
        move(screen->geometry().center() - rect().center());
}

void frmSplash::Unload()
{
    // Closing only hides the widget, so the owner may call this again after the user has closed
    // it.
    if (isVisible())
        close();
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, AppImages::applicationIconPixmap());
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event)
{
    if (isClick(event))
        Unload();
}

void frmSplash::keyPressEvent(QKeyEvent*)
{
    Unload();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1 && isClick(event)) {
        Unload();
        // The click is used up here and goes no further to the label.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
