/*
 * Puts an empty page at index 0 and the traffic page at index 1; showList switches between them
 * and handles pending events before returning.
 */
#include "TrafficScreen.h"

#include "adapter_link/ui/CommSettingsPage.h"

#include <QApplication>

TrafficScreen::TrafficScreen(TrafficLog& traffic) : m_page(new CommSettingsPage)
{
    m_tabs.addTab(new QWidget, QStringLiteral("リアルタイムデータ"));
    m_tabs.addTab(m_page, QStringLiteral("通信設定"));
    m_page->showTraffic(traffic);
    m_tabs.resize(780, 460);
    m_tabs.show();
}

void TrafficScreen::showList(bool shown)
{
    m_tabs.setCurrentIndex(shown ? 1 : 0);
    QApplication::processEvents();
}
