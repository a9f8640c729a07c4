#pragma once

#include "platform/core/MessageBox.h"
#include "trouble_codes/core/CodePairs.h"

#include <QObject>
#include <optional>

class AdapterLink;
struct LinkState;
struct MilStatus;
class TroubleCodePage;

// The read of the lamp and the stored and pending codes, and the clear.
class TroubleCodeReader : public QObject {
    Q_OBJECT
public:
    TroubleCodeReader(TroubleCodePage& page, AdapterLink& link, const LinkState& state, MessageBoxFn messageBox,
                      QObject* parent = nullptr);

    void btnReadDTC_Click();
    void btnClearDTC_Click();

private:
    // False, after telling the user, when there is no connected link to send to.
    bool linkReady();
    void readCodes();
    // The pairs of a code request's reply; nullopt, after telling the user, when the
    // reply is none the list may show.
    std::optional<CodePairs> requestCodes(const QString& command, const QString& header, bool codesReported);
    void tellNoAnswer(const QString& reply);
    void showRead(bool lampOn, const CodePairs& stored, const CodePairs& pending);
    void showLamp(bool lampOn);

    TroubleCodePage& m_page;
    AdapterLink& m_link;
    const LinkState& m_state;
    MessageBoxFn m_messageBox;
};
