#include "adapter_link/ui/AdapterConnection.h"

#include "adapter_link/core/AdapterLink.h"
#include "adapter_link/core/LineSettings.h"
#include "adapter_link/core/LinkState.h"
#include "adapter_link/core/TrafficLog.h"
#include "adapter_link/ui/CommSettingsPage.h"
#include "live_data/ui/LiveDataPage.h"
#include "platform/core/modIniEdit.h"
#include "main_window/ui/frmMain.h"
#include "platform/core/MSComm.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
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
    m_link.setPortFailureHandler([this] { portFailed(); });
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
    m_lossNoticed = false;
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
    if (openError != MSComm::NoError || !initialiseAdapter()) {
        failConnect();
        return;
    }

    m_state.blnConnected = true;
    m_window.comm->btnReConnect->setEnabled(false);
    banner->setPixmap(m_window.picConnected->pixmap());
    m_window.comm->Picture3->show();
    m_window.timPicture->start();
    m_window.timConnected->start();
}

// False when the adapter did not answer its reset in time, or the port failed under
// one of the requests or while events ran after them (a port change at that moment).
bool AdapterConnection::initialiseAdapter()
{
    const QScopedValueRollback<bool> connecting(m_connecting, true);
    if (m_link.SendCommand(QStringLiteral("atz")) == AdapterLink::timeoutText() || m_port.failed())
        return false;
    m_link.SendCommand(QStringLiteral("ate0"));
    if (m_port.failed())
        return false;
    if (m_window.Melmauto->isChecked())
        m_link.SendCommand(QStringLiteral("AT SP 0"));
    return !m_port.failed();
}

void AdapterConnection::failConnect()
{
    m_state.blnConnected = false;
    m_window.liveData->picConnect->hide();
    m_messageBox(MsgKind::Notice, kNoAnswer);
    m_window.setTab(frmMain::TabComm);
}

// A port that fails under a request (the adapter unplugged, the line hung up) is a lost
// link: polling stops, and a new connect is offered for when the adapter is back.
void AdapterConnection::portFailed()
{
    if (m_connecting)
        return;
    dropLink();
    if (m_lossNoticed)
        return;
    m_lossNoticed = true;
    m_messageBox(MsgKind::Notice, kNoAnswer);
}

void AdapterConnection::dropLink()
{
    m_state.blnConnected = false;
    m_window.liveData->optStart[1]->setChecked(true);
    m_window.comm->btnReConnect->setEnabled(true);
}

// The tick must not go on sending to a port that is closed until the next connect.
void AdapterConnection::stopPollingAndClosePort()
{
    dropLink();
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
