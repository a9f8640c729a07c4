#pragma once

#include "platform/core/MessageBox.h"

#include <QObject>

class AdapterLink;
class TroubleCodePage;

// The read of the lamp and the stored and pending codes, and the clear.
class TroubleCodeReader : public QObject {
    Q_OBJECT
public:
    TroubleCodeReader(TroubleCodePage& page, AdapterLink& link, MessageBoxFn messageBox,
                      QObject* parent = nullptr);

    void btnReadDTC_Click();
    void btnClearDTC_Click();

private:
    void showLamp(bool lampOn);
    // False when the port failed, so that no further request meets it.
    bool listStoredCodes();
    void listPendingCodes();

    TroubleCodePage& m_page;
    AdapterLink& m_link;
    MessageBoxFn m_messageBox;
};
