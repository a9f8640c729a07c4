/*
 * Lays out the About box and makes one of its labels behave as a web link. The box installs itself
 * as event filter on itself and on its child widgets, so a single function sees the mouse wherever
 * it is. That function recolours the link as the pointer moves and passes a click to the opener
 * given at construction. Closing the box destroys it.
 */
#include "main_window/ui/frmAbout.h"

#include "main_window/ui/AppImages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {
const QString kDisclaimer = QStringLiteral(
    "本ソフトウエアの使用により生じたいかなる損害についても、\n作者は責任を負いかねます。自己責任でご使用ください。");
}

// The flags are listed in full, which leaves out the minimise and maximise buttons and marks the
// box as fixed in size.
frmAbout::frmAbout(OpenUrl openUrl, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_openUrl(std::move(openUrl))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Vantorq"));
    setWindowIcon(AppImages::applicationIcon());
    // The box must be created with new, and a pointer kept to it must be a guarded one, because
    // closing deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Twips::toPixels(5730), Twips::toPixels(2070));
    // Without tracking, Qt reports moves only while a button is held, and the link would not
    // change colour on hover.
    setMouseTracking(true);
    installEventFilter(this);
    // The labels come first: their step installs the filter on the children that exist at that
    // moment, and the line and button step does the same for its own.
    buildLabels();
    buildLineAndButton();
}

QColor frmAbout::linkColour()
{
    return QColor(0x00, 0x00, 0xFF);
}

QColor frmAbout::pointedLinkColour()
{
    return QColor(0xFF, 0x00, 0x00);
}

void frmAbout::buildLabels()
{
    picIcon = Controls::label(this, QStringLiteral("picIcon"), QString(), 120, 120, 720, 720);
    picIcon->setPixmap(AppImages::applicationIconPixmap());

    lblTitle = Controls::label(this, QStringLiteral("lblTitle"), QStringLiteral("Vantorq"), 960, 180, 1800, 420);
    QFont titleFont(QStringLiteral("Courier New"));
    titleFont.setPointSizeF(15.75);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = Controls::label(this, QStringLiteral("lblVersion"), QStringLiteral("Version " VANTORQ_VERSION_TEXT),
                                 2880, 300, 1500, 255);

    Label1 = Controls::label(this, QStringLiteral("Label1"), QStringLiteral("このプログラムに関する最新情報は"),
                             960, 780, 4500, 255);
    Label2 = Controls::label(this, QStringLiteral("Label2"), QStringLiteral(VANTORQ_WEB_HOST), 960, 1050, 2700, 255);
    QFont linkFont(QStringLiteral("Arial"));
    linkFont.setPointSizeF(9.75);
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    Label2->setFont(linkFont);
    Label2->setWordWrap(false);
    // Shrinks the label to its text, so that only the text itself reacts to the pointer, and so
    // that the width read below for placing the next label is the real one.
    Label2->adjustSize();
    setLinkColour(linkColour());
    // Starts 60 twips after the end of the link, so a longer or shorter host name moves the rest
    // of the sentence with it.
    Label4 = Controls::label(this, QStringLiteral("Label4"), QStringLiteral("を参照ください。"),
                             Twips::fromPixels(Label2->x() + Label2->width()) + 60, 1050, 1800, 255);

    // Everything the pointer can rest on takes part in the link's colour rule, so that
    // a move over the icon, the title or the button keeps the colour it has.
    for (QWidget* widget : findChildren<QWidget*>()) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
}

void frmAbout::buildLineAndButton()
{
    const QColor colours[2] = {Qt::white, QColor(0x80, 0x80, 0x80)};
    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(this);
        line->setObjectName(Controls::arrayName("Line1", i));
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, colours[i]);
        line->setPalette(palette);
        // With y as the converted 1380, the grey strip takes row y and the white one rows y+1 and
        // y+2, which together look like an engraved groove.
        line->setGeometry(Twips::toPixels(120), Twips::toPixels(1380) + (i == 0 ? 1 : 0), Twips::toPixels(5490),
                          i == 0 ? 2 : 1);
        Line1[i] = line;
    }
    Line1[1]->raise();

    lblDisclaimer = Controls::label(this, QStringLiteral("lblDisclaimer"), kDisclaimer, 120, 1500, 4380, 480);
    QFont small = lblDisclaimer->font();
    small.setPointSizeF(7.5);
    lblDisclaimer->setFont(small);

    cmdOK = Controls::button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), 4620, 1560, 990, 375);
    // As the default button it also answers Enter.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);

    for (QWidget* widget : {static_cast<QWidget*>(Line1[0]), static_cast<QWidget*>(Line1[1]),
                            static_cast<QWidget*>(lblDisclaimer), static_cast<QWidget*>(cmdOK)}) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
}

// Changes the text role in a copy of the label's own palette, so its other colours stay. The label
// must already be built.
void frmAbout::setLinkColour(const QColor& colour)
{
    QPalette palette = Label2->palette();
    palette.setColor(QPalette::WindowText, colour);
    Label2->setPalette(palette);
}

void frmAbout::Label2_Click()
{
    m_openUrl(QUrl(QStringLiteral(VANTORQ_WEB_URL)));
}

// Returning true ends the event here; other kinds of event go on to QDialog. Qt delivers a release
// to the widget where the press began, even if the pointer has left it: on a link 100 pixels wide,
// a release at x = 130 arrives here but fails the rectangle test and opens nothing.
bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == Label2) {
        // A press taken off the link before the button came up is no click.
        if (Label2->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            Label2_Click();
        return true;
    }
    if (event->type() != QEvent::MouseMove)
        return QDialog::eventFilter(watched, event);
    // Red over the link, blue over the box's background, the two texts beside the link and the
    // notice. Over the icon, title, version, lines and button neither branch applies, and the
    // colour stays as it was.
    if (watched == Label2)
        setLinkColour(pointedLinkColour());
    else if (watched == this || watched == Label1 || watched == Label4 || watched == lblDisclaimer)
        setLinkColour(linkColour());
    // Consumed either way: a move over any other part must not reach the box's own rule.
    return true;
}
