#pragma once

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class StripChartPicture;

// Tab 2: the strip chart, a picture far wider than its frame that scrolls by
// moving left, its two scroll buttons and the legend.
class ChartPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSeriesCount = 20;

    explicit ChartPage(QWidget* parent = nullptr);

    QGroupBox* Frame6 = nullptr;
    StripChartPicture* Picture2 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QGroupBox* Frame7 = nullptr;
    std::array<QLabel*, kSeriesCount> lblHanrei{};

    // Text colour of legend label k, which is also the colour of series k.
    static QColor seriesColour(int series);
};
