#pragma once

#include "platform/core/MessageBox.h"

#include <QObject>

class AdapterLink;
struct LinkState;
class MSComm;
class TrafficLog;
class frmMain;

// The connect, the port and speed choice, the protocol switch and the two banners.
class AdapterConnection : public QObject {
    Q_OBJECT
public:
    AdapterConnection(frmMain& window, AdapterLink& link, TrafficLog& traffic, LinkState& state,
                      MessageBoxFn messageBox, QObject* parent = nullptr);

    // The Click of btnReConnect; start-up runs it directly too.
    void btnReConnect_Click();
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Melmauto_Click();
    void timPicture_Timer();
    void timConnected_Timer();

private:
    void wire();
    bool initialiseAdapter();
    void failConnect();
    void portFailed();
    void dropLink();
    void stopPollingAndClosePort();

    frmMain& m_window;
    MSComm& m_port;
    AdapterLink& m_link;
    TrafficLog& m_traffic;
    LinkState& m_state;
    MessageBoxFn m_messageBox;
    // While the connect runs it judges a failed port itself, as it judges a silent adapter.
    bool m_connecting = false;
    // One notice per lost link, however many requests of a pass meet the failed port.
    bool m_lossNoticed = false;
};
