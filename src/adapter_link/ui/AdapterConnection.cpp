#include "adapter_link/ui/AdapterConnection.h"

#include "adapter_link/core/AdapterLink.h"
#include "adapter_link/core/LineSettings.h"
#include "adapter_link/core/LinkState.h"
#include "adapter_link/core/TrafficLog.h"
#include "adapter_link/ui/CommSettingsPage.h"
#include "platform/core/MSComm.h"
#include "platform/core/modIniEdit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>

namespace {
const QString kInvalidPort = QStringLiteral("ポート番号が間違っています。設定を確認してください。");
}

AdapterConnection::AdapterConnection(ConnectionControls controls, MSComm& port, AdapterLink& link,
                                     TrafficLog& traffic, LinkState& state, MessageBoxFn messageBox,
                                     QObject* parent)
    : QObject(parent), m_controls(controls), m_port(port), m_link(link), m_traffic(traffic), m_state(state),
      m_messageBox(std::move(messageBox))
{
    // The port starts closed, at COM1 and 9600 bit/s, as the first buttons say.
    m_port.setCommPort(1);
    m_port.setSettings(LineSettings::settingsText(0));
    m_link.setPortFailureHandler([this] { portFailed(); });
    wire();
}

void AdapterConnection::wire()
{
    CommSettingsPage& page = m_controls.page;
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
    connect(&m_controls.Melmauto, &QAction::triggered, this, [this] { Melmauto_Click(); });
    connect(&m_controls.timPicture, &QTimer::timeout, this, [this] { timPicture_Timer(); });
    connect(&m_controls.timConnected, &QTimer::timeout, this, [this] { timConnected_Timer(); });
}

void AdapterConnection::btnReConnect_Click()
{
    // A connect inside a connect (a press handled while "atz" waits) would leave the
    // outer one to judge a port that the inner one has opened and set up.
    if (m_connecting)
        return;
    const QScopedValueRollback<bool> connecting(m_connecting, true);
    m_controls.page.btnReConnect->setEnabled(false);
    m_lossNoticed = false;
    // What the adapter sent since the last request belongs to the list being emptied.
    m_link.closePort();
    m_traffic.clearList();
    m_controls.picConnect.setPixmap(m_controls.picConnecting.pixmap());
    m_controls.picConnect.show();

    const int openError = m_link.openPort();
    if (openError == MSComm::ErrInvalidPortNumber) {
        refuseInvalidPort();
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
    m_controls.picConnect.setPixmap(m_controls.picConnected.pixmap());
    m_controls.page.Picture3->show();
    m_controls.timPicture.start();
    m_controls.timConnected.start();
}

// False when the adapter did not answer its reset in time, or the port failed under
// one of the requests or while events ran after them (a port change at that moment).
bool AdapterConnection::initialiseAdapter()
{
    if (m_link.SendCommand(QStringLiteral("atz")) == AdapterLink::timeoutText() || m_port.failed())
        return false;
    m_link.SendCommand(QStringLiteral("ate0"));
    if (m_port.failed())
        return false;
    if (m_controls.Melmauto.isChecked())
        m_link.SendCommand(QStringLiteral("AT SP 0"));
    return !m_port.failed();
}

void AdapterConnection::refuseInvalidPort()
{
    m_controls.page.btnReConnect->setEnabled(true);
    m_messageBox(MsgKind::Warning, kInvalidPort);
    emit commSettingsWanted();
}

void AdapterConnection::failConnect()
{
    m_state.blnConnected = false;
    m_controls.picConnect.hide();
    m_controls.page.btnReConnect->setEnabled(true);
    m_messageBox(MsgKind::Notice, LinkState::failedNotice());
    emit commSettingsWanted();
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
    m_messageBox(MsgKind::Notice, LinkState::failedNotice());
}

void AdapterConnection::dropLink()
{
    m_state.blnConnected = false;
    m_controls.page.btnReConnect->setEnabled(true);
    emit connectionLost();
}

// The tick must not go on sending to a port that is closed until the next connect.
void AdapterConnection::stopPollingAndClosePort()
{
    dropLink();
    m_link.closePort();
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
             m_controls.Melmauto.isChecked() ? QStringLiteral("On") : QStringLiteral("Off"));
}

void AdapterConnection::timPicture_Timer()
{
    m_controls.timPicture.stop();
    m_controls.picConnect.hide();
}

void AdapterConnection::timConnected_Timer()
{
    m_controls.timConnected.stop();
    m_controls.page.Picture3->hide();
}
