#include "trouble_codes/ui/TroubleCodeReader.h"

#include "adapter_link/core/AdapterLink.h"
#include "adapter_link/core/LinkState.h"
#include "platform/core/ReplyLines.h"
#include "trouble_codes/core/DoubtWarning.h"
#include "trouble_codes/core/ExtractCodePairs.h"
#include "trouble_codes/core/MilStatus.h"
#include "trouble_codes/core/TroubleCodeItems.h"
#include "trouble_codes/core/UsableCodeReply.h"
#include "trouble_codes/ui/TroubleCodePage.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kClearQuestion = QStringLiteral("ECUに記録されているDTCコードを消去します。　よろしいですか？");
const QString kNoAnswerNotice =
    QStringLiteral("車から応答がありませんでした。イグニッションがONになっているか確認してください。");
const QString kNotClearedWarning = QStringLiteral("DTCコードを消去できませんでした。");

// SendCommand gives an empty reply only when the port failed, and the adapter link tells
// the user of the lost connection itself.
bool portFailed(const QString& reply)
{
    return reply.isEmpty();
}

bool clearAnswered(const QString& reply)
{
    return FirstLineBeginningWith(reply, {QStringLiteral("44")}).has_value();
}

} // namespace

TroubleCodeReader::TroubleCodeReader(TroubleCodePage& page, AdapterLink& link, const LinkState& state,
                                     MessageBoxFn messageBox, QObject* parent)
    : QObject(parent), m_page(page), m_link(link), m_state(state), m_messageBox(std::move(messageBox))
{
    connect(m_page.btnReadDTC, &QPushButton::clicked, this, [this] { btnReadDTC_Click(); });
    connect(m_page.btnClearDTC, &QPushButton::clicked, this, [this] { btnClearDTC_Click(); });
}

void TroubleCodeReader::btnReadDTC_Click()
{
    if (linkReady())
        readCodes();
}

// The link tells of a loss once, when a request meets it; every later press must still
// say why nothing happens.
bool TroubleCodeReader::linkReady()
{
    if (m_state.blnConnected)
        return true;
    m_messageBox(MsgKind::Notice, LinkState::failedNotice());
    return false;
}

void TroubleCodeReader::readCodes()
{
    m_page.btnReadDTC->setEnabled(false);
    const QString reply = m_link.SendCommand(QStringLiteral("0101"));
    const MilStatus status = ParseMilStatus(reply);
    // Enabled again before the code requests, so a click during them runs a whole
    // read of its own there.
    m_page.btnReadDTC->setEnabled(true);

    // A car that did not answer is no clean car: the lamp and the list keep what the
    // last read showed until every answer the read asks for has come.
    if (!status.blnUsable) {
        tellNoAnswer(reply);
        return;
    }
    const bool codesReported = ShouldRequestStoredCodes(status);
    // A request the read does not make answers "no codes".
    const std::optional<CodePairs> notAsked = CodePairs{};
    const std::optional<CodePairs> stored =
        codesReported ? requestCodes(QStringLiteral("03"), QStringLiteral("43"), codesReported) : notAsked;
    if (!stored)
        return;
    const std::optional<CodePairs> pending = ShouldRequestPendingCodes(status)
        ? requestCodes(QStringLiteral("07"), QStringLiteral("47"), codesReported)
        : notAsked;
    if (pending)
        showRead(status.blnLampOn, *stored, *pending);
}

std::optional<CodePairs> TroubleCodeReader::requestCodes(const QString& command, const QString& header,
                                                         bool codesReported)
{
    const QString reply = m_link.SendCommand(command);
    if (!IsUsableCodeReply(reply, header, codesReported)) {
        tellNoAnswer(reply);
        return std::nullopt;
    }
    // Only the stored codes are tested for doubt.
    const bool doubtTest = header == QLatin1String("43");
    return ExtractCodePairs(reply, header, doubtTest);
}

void TroubleCodeReader::tellNoAnswer(const QString& reply)
{
    if (!portFailed(reply))
        m_messageBox(MsgKind::Notice, kNoAnswerNotice);
}

void TroubleCodeReader::showRead(bool lampOn, const CodePairs& stored, const CodePairs& pending)
{
    if (stored.doubtful)
        m_messageBox(MsgKind::Warning, DoubtWarningText());
    m_page.lstDTC->clear();
    m_page.txtDTC->setPlainText(QString());
    showLamp(lampOn);
    m_page.lstDTC->addItems(StoredCodeItems(stored.rawCodes));
    m_page.lstDTC->addItems(PendingCodeItems(pending.rawCodes));
    if (m_page.lstDTC->count() > 0)
        m_page.lstDTC->setCurrentRow(0);
}

void TroubleCodeReader::showLamp(bool lampOn)
{
    m_page.Picture1[lampOn ? 1 : 0]->hide();
    m_page.Picture1[lampOn ? 0 : 1]->show();
}

void TroubleCodeReader::btnClearDTC_Click()
{
    if (m_messageBox(MsgKind::Question, kClearQuestion) != MsgAnswer::Yes || !linkReady())
        return;
    const QString reply = m_link.SendCommand(QStringLiteral("04"));
    // A read would only meet the failed port again.
    if (portFailed(reply))
        return;
    if (!clearAnswered(reply))
        m_messageBox(MsgKind::Warning, kNotClearedWarning);
    readCodes();
}
