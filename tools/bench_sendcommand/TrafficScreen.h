#pragma once

#include <QTabWidget>

class CommSettingsPage;
class TrafficLog;

// The traffic list as the window holds it: on the communication tab of a tab widget
// on screen, either the tab shown or another one in front of it.
class TrafficScreen {
public:
    explicit TrafficScreen(TrafficLog& traffic);

    void showList(bool shown);

private:
    QTabWidget m_tabs;
    CommSettingsPage* m_page;
};
