/*
 * Builds the communication tab at fixed positions in twips, 15 to a pixel, and leaves its controls
 * public for AdapterConnection to wire. The constructor only lays the page out; the list has no
 * model until showTraffic is called. From then on each recorded signal selects the newest row and
 * scrolls to it.
 */
#include "adapter_link/ui/CommSettingsPage.h"

#include "adapter_link/core/LineSettings.h"
#include "adapter_link/core/TrafficLog.h"
#include "adapter_link/ui/TrafficListView.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

QString CommSettingsPage::speedCaption(int index)
{
    return QStringLiteral("%1 bps").arg(LineSettings::speed(index));
}

void CommSettingsPage::showTraffic(TrafficLog& traffic)
{
    List1->setModel(&traffic.list());
    connect(&traffic, &TrafficLog::recorded, List1, [this, &traffic] {
        // The row is inserted before the signal is emitted, so the count already includes it.
        const int last = traffic.list().rowCount() - 1;
        List1->setCurrentRow(last);
        List1->scrollToRow(last);
    });
}

CommSettingsPage::CommSettingsPage(QWidget* parent) : QWidget(parent)
{
    Frame3 = Controls::frame(this, QStringLiteral("Frame3"), QStringLiteral("通信設定"), 120, 120, 2520, 5880);

    Frame1 = Controls::frame(Frame3, QStringLiteral("Frame1"), QStringLiteral("COMポート"), 120, 300, 2280, 2820);
    // The index decides the port: button 0 stands for COM1. The eighth button starts at 2400 and
    // ends at 2685, within the frame's 2820.
    for (int i = 0; i < kPortCount; ++i)
        Option1[i] = Controls::option(Frame1, Controls::arrayName("Option1", i),
                                      QStringLiteral("COM%1").arg(i + 1), 240, 300 + 300 * i, 1800, 285);
    // Checked before anything outside can connect to toggled, so this default does not overwrite
    // the stored setting.
    Option1[0]->setChecked(true);

    Frame2 = Controls::frame(Frame3, QStringLiteral("Frame2"), QStringLiteral("通信速度"), 120, 3240, 2280, 1620);
    for (int i = 0; i < kSpeedCount; ++i)
        Option2[i] = Controls::option(Frame2, Controls::arrayName("Option2", i), speedCaption(i),
                                      240, 300 + 300 * i, 1800, 285);
    Option2[0]->setChecked(true);

    btnReConnect = Controls::button(Frame3, QStringLiteral("btnReConnect"), QStringLiteral("接続"),
                                    120, 5040, 2280, 600);

    Label8 = Controls::label(this, QStringLiteral("Label8"),
                             QStringLiteral("通信ログ　（→ はPCからデバイスへの送信です）"),
                             2880, 120, 8775, 255);
    List1 = new TrafficListView(this);
    List1->setObjectName(QStringLiteral("List1"));
    Twips::place(List1, 2880, 420, 8775, 5580);
    // The caption above names the list for assistive technology.
    Label8->setBuddy(List1);

    // 256 x 64 pixels over the middle of the traffic list.
    Picture3 = Controls::label(this, QStringLiteral("Picture3"), QString(), 5347, 2730, 3840, 960);
    // Created after List1, so it stacks above that sibling; a successful connect shows it until a
    // timer hides it again.
    Picture3->hide();
}
