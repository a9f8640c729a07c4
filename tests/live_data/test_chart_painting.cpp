// The chart's picture is drawn at the screen's pace and, while its tab is hidden, when
// it is shown: either way it ends up with every stroke it was handed.
#include "live_data/ui/ChartPage.h"
#include "live_data/ui/StripChartControls.h"
#include "live_data/ui/StripChartPicture.h"

#include <QTabWidget>
#include <QtTest>

namespace {
// The chart tab behind another tab, as in the window.
struct ChartTab {
    ChartTab()
    {
        tabs.addTab(new QWidget, QStringLiteral("リアルタイムデータ"));
        tabs.addTab(page, QStringLiteral("チャート"));
        tabs.resize(780, 460);
        tabs.show();
    }

    void showChart() { tabs.setCurrentIndex(1); }

    // Twenty series over many ticks, more strokes than are ever kept waiting.
    void plotRun(bool letEventsRun)
    {
        controls.ResetChart({});
        for (int tick = 0; tick < 1000; ++tick) {
            for (int series = 0; series < ChartPage::kSeriesCount; ++series)
                controls.PlotChart(QStringLiteral("11"), series, (tick * 7 + series * 13) % 101);
            if (letEventsRun)
                QCoreApplication::processEvents();
        }
    }

    QImage picture() const { return page->Picture2->grab().toImage(); }

    QTabWidget tabs;
    ChartPage* page = new ChartPage;
    StripChartControls controls{*page};
};
}

class ChartPaintingTest : public QObject {
    Q_OBJECT
private slots:
    void nothingHandedInIsLost()
    {
        ChartTab live;
        live.showChart();
        live.plotRun(true);

        ChartTab behind;
        behind.plotRun(false);
        behind.showChart();
        QCoreApplication::processEvents();

        const QImage drawn = behind.picture();
        QCOMPARE(drawn, live.picture());
        QImage blank(drawn.size(), drawn.format());
        blank.fill(Qt::white);
        QVERIFY(drawn != blank);
    }
};

QTEST_MAIN(ChartPaintingTest)
#include "test_chart_painting.moc"
