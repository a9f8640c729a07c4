/*
 * Builds the chart tab once, in the constructor: a frame holding the wide picture and its two
 * buttons, and a second frame with the legend. One colour table serves both the legend text and
 * callers asking for a series' colour, so the two cannot differ. No button is connected here.
 */
#include "live_data/ui/ChartPage.h"

#include "live_data/ui/StripChartPicture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr unsigned kSeriesRgb[ChartPage::kSeriesCount] = {
    0x000000, 0x800000, 0xFF0000, 0x008000, 0x808000, 0xFF8000, 0x00FF00,
    0xB0FF00, 0xE0E000, 0x0000FF, 0x8000FF, 0xFF00FF, 0x00A0FF, 0xA080FF,
    0xFFA0FF, 0x00FFFF, 0xC0D0FF, 0xB08000, 0xD00000, 0xD0D000,
};
}

QColor ChartPage::seriesColour(int series)
{
    // The index is not checked, so it must be 0 to 19. fromRgb ignores the top byte, so these
    // 0xRRGGBB values come out opaque.
    return QColor::fromRgb(kSeriesRgb[series]);
}

ChartPage::ChartPage(QWidget* parent) : QWidget(parent)
{
    Frame6 = Controls::frame(this, QStringLiteral("Frame6"), QString(), 720, 120, 10935, 3855);

    Picture2 = new StripChartPicture(Frame6);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // 200000 twips is 5000 x units of 40 twips, the scale by which StripChart scrolls.
    Twips::place(Picture2, 0, 120, 200000, 3255);

    Command2 = Controls::button(Frame6, QStringLiteral("Command2"), QStringLiteral("←"), 4800, 3480, 495, 255);
    Command3 = Controls::button(Frame6, QStringLiteral("Command3"), QStringLiteral("→"), 5400, 3480, 495, 255);

    Frame7 = Controls::frame(this, QStringLiteral("Frame7"), QStringLiteral("凡例"), 1320, 4080, 9735, 2175);
    for (int k = 0; k < kSeriesCount; ++k) {
        // Labels fill columns of five, top to bottom: k = 7 is column 1, row 2, at left 2520 and
        // top 960.
        auto* legend = Controls::label(Frame7, Controls::arrayName("lblHanrei", k), QStringLiteral("   -"),
                                       120 + 2400 * (k / 5), 240 + 360 * (k % 5), 2055, 375);
        legend->setWordWrap(false);
        // Without this the label would not paint its white Window colour.
        legend->setAutoFillBackground(true);
        QPalette legendPalette = legend->palette();
        legendPalette.setColor(QPalette::Window, Qt::white);
        legendPalette.setColor(QPalette::WindowText, seriesColour(k));
        legend->setPalette(legendPalette);
        lblHanrei[k] = legend;
    }
}
