#include "adapter_link/ui/AdapterConnection.h"

#include "adapter_link/core/AdapterLink.h"
#include "adapter_link/core/LineSettings.h"
#include "adapter_link/core/LinkState.h"
#include "adapter_link/core/TrafficLog.h"
#include "adapter_link/ui/CommSettingsPage.h"
#include "live_data/ui/LiveDataPage.h"
#include "main_window/core/modIniEdit.h"
#include "main_window/ui/frmMain.h"
#include "platform/core/MSComm.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
const QString kInvalidPort = QStringLiteral("ポート番号が間違っています。設定を確認してください。");
const QString kNoAnswer = QStringLiteral("通信に失敗しました。設定を確認してください。");
}

AdapterConnection::AdapterConnection(frmMain& window, AdapterLink& link, TrafficLog& traffic,
                                     LinkState& state, MessageBoxFn messageBox, QObject* parent)
    : QObject(parent), m_window(window), m_port(window.MSComm1), m_link(link), m_traffic(traffic),
      m_state(state), m_messageBox(std::move(messageBox))
{
    // The port starts closed, at COM1 and 9600 bit/s, as the first buttons say.
    m_port.setCommPort(1);
    m_port.setSettings(LineSettings::settingsText(0));
    wire();
}

void AdapterConnection::wire()
{
    CommSettingsPage& page = *m_window.comm;
    connect(page.btnReConnect, &QPushButton::clicked, this, [this] { btnReConnect_Click(); });
    // A selection made from code counts as the user's choice, so both follow the toggle.
    for (int i = 0; i < CommSettingsPage::kPortCount; ++i)
        connect(page.Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(i);
        });
    for (int i = 0; i < CommSettingsPage::kSpeedCount; ++i)
        connect(page.Option2[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option2_Click(i);
        });
    connect(m_window.Melmauto, &QAction::triggered, this, [this] { Melmauto_Click(); });
    connect(m_window.timPicture, &QTimer::timeout, this, [this] { timPicture_Timer(); });
    connect(m_window.timConnected, &QTimer::timeout, this, [this] { timConnected_Timer(); });
}

void AdapterConnection::btnReConnect_Click()
{
    m_traffic.clearList();
    QLabel* banner = m_window.liveData->picConnect;
    banner->setPixmap(m_window.picConnecting->pixmap());
    banner->show();

    m_port.setPortOpen(false);
    const int openError = m_port.setPortOpen(true);
    if (openError == MSComm::ErrInvalidPortNumber) {
        m_messageBox(MsgKind::Warning, kInvalidPort);
        m_window.setTab(frmMain::TabComm);
        return;
    }
    // A port that exists but cannot be opened (busy, no access) has no adapter behind
    // it as far as we can tell: report it as the silent adapter it amounts to, rather
    // than as a connect.
    if (openError != MSComm::NoError) {
        failConnect();
        return;
    }

    if (m_link.SendCommand(QStringLiteral("atz")) == AdapterLink::timeoutText()) {
        failConnect();
        return;
    }
    m_link.SendCommand(QStringLiteral("ate0"));
    if (m_window.Melmauto->isChecked())
        m_link.SendCommand(QStringLiteral("AT SP 0"));

    m_state.blnConnected = true;
    m_window.comm->btnReConnect->setEnabled(false);
    banner->setPixmap(m_window.picConnected->pixmap());
    m_window.comm->Picture3->show();
    m_window.timPicture->start();
    m_window.timConnected->start();
}

void AdapterConnection::failConnect()
{
    m_state.blnConnected = false;
    m_window.liveData->picConnect->hide();
    m_messageBox(MsgKind::Notice, kNoAnswer);
    m_window.setTab(frmMain::TabComm);
}

void AdapterConnection::stopPollingAndClosePort()
{
    m_window.liveData->optStart[1]->setChecked(true);
    m_window.comm->btnReConnect->setEnabled(true);
    m_port.setPortOpen(false);
}

void AdapterConnection::Option1_Click(int index)
{
    stopPollingAndClosePort();
    WriteIni(QStringLiteral("COMPort"), QStringLiteral("Port"), QString::number(index + 1));
    m_port.setCommPort(index + 1);
}

void AdapterConnection::Option2_Click(int index)
{
    stopPollingAndClosePort();
    WriteIni(QStringLiteral("COMPort"), QStringLiteral("Speed"), QString::number(index + 1));
    m_port.setSettings(LineSettings::settingsText(index));
}

void AdapterConnection::Melmauto_Click()
{
    // The action has already moved its check mark; the setting follows it.
    WriteIni(QStringLiteral("Protocol"), QStringLiteral("Initialize"),
             m_window.Melmauto->isChecked() ? QStringLiteral("On") : QStringLiteral("Off"));
}

void AdapterConnection::timPicture_Timer()
{
    m_window.timPicture->stop();
    m_window.liveData->picConnect->hide();
}

void AdapterConnection::timConnected_Timer()
{
    m_window.timConnected->stop();
    m_window.comm->Picture3->hide();
}
