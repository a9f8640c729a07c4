#pragma once

#include "platform/core/MessageBox.h"

#include <QObject>

class AdapterLink;
class CommSettingsPage;
struct LinkState;
class MSComm;
class QAction;
class QLabel;
class QTimer;
class TrafficLog;

// The controls of the window that the connect works with.
struct ConnectionControls {
    CommSettingsPage& page;
    QAction& Melmauto;
    QTimer& timPicture;
    QTimer& timConnected;
    // The banner over the panels, and the two images it takes in turn.
    QLabel& picConnect;
    const QLabel& picConnecting;
    const QLabel& picConnected;
};

// The connect, the port and speed choice, the protocol switch and the two banners. What
// the rest of the window must do about the link it learns from the signals.
class AdapterConnection : public QObject {
    Q_OBJECT
public:
    AdapterConnection(ConnectionControls controls, MSComm& port, AdapterLink& link, TrafficLog& traffic,
                      LinkState& state, MessageBoxFn messageBox, QObject* parent = nullptr);

    // The Click of btnReConnect; start-up runs it directly too.
    void btnReConnect_Click();
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Melmauto_Click();
    void timPicture_Timer();
    void timConnected_Timer();

signals:
    // The link is no longer connected (its port failed, or the port or speed changed):
    // nothing may go on polling it.
    void connectionLost();
    // The user has something to set on the communication tab.
    void commSettingsWanted();

private:
    void wire();
    bool initialiseAdapter();
    void refuseInvalidPort();
    void failConnect();
    void portFailed();
    void dropLink();
    void stopPollingAndClosePort();

    ConnectionControls m_controls;
    MSComm& m_port;
    AdapterLink& m_link;
    TrafficLog& m_traffic;
    LinkState& m_state;
    MessageBoxFn m_messageBox;
    // A connect runs to its end before another may begin, and it judges a failed port
    // itself, as it judges a silent adapter.
    bool m_connecting = false;
    // One notice per lost link, however many requests of a pass meet the failed port.
    bool m_lossNoticed = false;
};
