/*
 * Builds the page's widgets once, in the constructor, and leaves them in the public arrays and
 * pointers through which the polling tick and Start/Stop work. Index n ties together one panel's
 * frame, bar and labels. Positions are in twips. Widgets that start hidden are created here too,
 * so every pointer is set once the constructor returns.
 */
#include "live_data/ui/LiveDataPage.h"

#include "live_data/core/PanelArrangement.h"
#include "live_data/ui/GaugeBar.h"
#include "live_data/ui/PanelFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

LiveDataPage::LiveDataPage(QWidget* parent) : QWidget(parent)
{
    // Panels come first: Qt stacks later siblings on top, so the connection banner made in
    // buildControls covers the frames instead of lying under them.
    for (int n = 0; n < kPanelCount; ++n)
        buildPanel(n);
    buildControls();
}

void LiveDataPage::buildPanel(int n)
{
    using Controls::arrayName;
    auto* frame = new PanelFrame(n, this);
    frame->setObjectName(arrayName("FrameItem", n));
    frame->setTitle(QString::number(n));
    Twips::place(frame, PanelArrangement::designLeft(n), PanelArrangement::designTop(n), 3615, 830);
    frame->setFont(Controls::japaneseFont(8.25));
    FrameItem[n] = frame;

    auto* bar = new QProgressBar(frame);
    bar->setObjectName(arrayName("ProgressBar1", n));
    bar->setOrientation(Qt::Horizontal);
    GaugeBar::setMax(bar, 100);
    GaugeBar::setValue(bar, 0);
    bar->setTextVisible(false);
    Twips::place(bar, 240, 240, 3135, 255);
    ProgressBar1[n] = bar;

    // Shares the bar's top left corner. Being made after the bar, it lies above it when a text
    // reading shows both; a numeric reading hides it.
    lblDataSupp[n] = Controls::label(frame, arrayName("lblDataSupp", n), QString(), 240, 240, 3255, 255);
    lblDataSupp[n]->hide();

    lblData[n] = Controls::label(frame, arrayName("lblData", n), QStringLiteral("Data"), 240, 540, 3135, 255);

    auto* hint = Controls::label(frame, arrayName("lblKoko", n), QStringLiteral("ここに移動"), 1200, 600, 1215, 255);
    hint->setFont(Controls::japaneseFont(12, true));
    hint->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    hint->hide();
    lblKoko[n] = hint;
}

void LiveDataPage::buildControls()
{
    // The third column has six panels; its seventh place holds the run controls.
    optStart[0] = Controls::option(this, Controls::arrayName("optStart", 0), QStringLiteral("スタート"),
                                   8340, 5220, 1440, 300);
    optStart[1] = Controls::option(this, Controls::arrayName("optStart", 1), QStringLiteral("ストップ"),
                                   9900, 5220, 1440, 300);
    // Stop is the starting state. StartStop can connect to these buttons only once they exist, so
    // this setting does not reach its click handler.
    optStart[1]->setChecked(true);

    Label1 = Controls::label(this, QStringLiteral("Label1"), QStringLiteral("更新頻度"), 8340, 5640, 1080, 255);
    Label2 = Controls::label(this, QStringLiteral("Label2"), QStringLiteral("0"), 9420, 5640, 900, 255);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label3 = Controls::label(this, QStringLiteral("Label3"), QStringLiteral("回／秒"), 10440, 5640, 900, 255);

    // 256 x 64 pixels, centred on the panel area.
    picConnect = Controls::label(this, QStringLiteral("picConnect"), QString(), 4387, 2575, 3840, 960);
    picConnect->hide();
}
