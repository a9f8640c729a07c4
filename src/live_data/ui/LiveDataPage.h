#pragma once

#include <QWidget>
#include <array>

class PanelFrame;
class QLabel;
class QProgressBar;
class QRadioButton;

// Tab 0: the twenty gauge panels, the update rate, Start and Stop, and the
// connection banner that lies over the middle of the panel area.
class LiveDataPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPanelCount = 20;

    explicit LiveDataPage(QWidget* parent = nullptr);

    std::array<PanelFrame*, kPanelCount> FrameItem{};
    std::array<QProgressBar*, kPanelCount> ProgressBar1{};
    std::array<QLabel*, kPanelCount> lblData{};
    std::array<QLabel*, kPanelCount> lblDataSupp{};
    std::array<QLabel*, kPanelCount> lblKoko{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QRadioButton*, 2> optStart{};
    QLabel* picConnect = nullptr;

private:
    void buildPanel(int n);
    void buildControls();
};
