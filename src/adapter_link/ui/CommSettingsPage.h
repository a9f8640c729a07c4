#pragma once

#include "adapter_link/core/LineSettings.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class TrafficListView;
class QPushButton;
class QRadioButton;
class TrafficLog;

// Tab 4: port and speed choice, the Connect button, and the traffic list with the
// banner that lies over it for a moment after a connect.
class CommSettingsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPortCount = 8;
    static constexpr int kSpeedCount = LineSettings::kSpeedCount;

    explicit CommSettingsPage(QWidget* parent = nullptr);

    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, kPortCount> Option1{};
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, kSpeedCount> Option2{};
    QPushButton* btnReConnect = nullptr;
    QLabel* Label8 = nullptr;
    TrafficListView* List1 = nullptr;
    QLabel* Picture3 = nullptr;

    static QString speedCaption(int index);

    // The traffic list shows the log's records, the newest selected and in view.
    void showTraffic(TrafficLog& traffic);
};
