#include "trouble_codes/ui/TroubleCodeReader.h"

#include "adapter_link/core/AdapterLink.h"
#include "platform/core/ReplyLines.h"
#include "trouble_codes/core/DoubtWarning.h"
#include "trouble_codes/core/ExtractCodePairs.h"
#include "trouble_codes/core/MilStatus.h"
#include "trouble_codes/core/TroubleCodeItems.h"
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

TroubleCodeReader::TroubleCodeReader(TroubleCodePage& page, AdapterLink& link, MessageBoxFn messageBox,
                                     QObject* parent)
    : QObject(parent), m_page(page), m_link(link), m_messageBox(std::move(messageBox))
{
    connect(m_page.btnReadDTC, &QPushButton::clicked, this, [this] { btnReadDTC_Click(); });
    connect(m_page.btnClearDTC, &QPushButton::clicked, this, [this] { btnClearDTC_Click(); });
}

void TroubleCodeReader::btnReadDTC_Click()
{
    m_page.btnReadDTC->setEnabled(false);
    const QString reply = m_link.SendCommand(QStringLiteral("0101"));
    const MilStatus status = ParseMilStatus(reply);
    // Enabled again before the code requests, so a click during them runs a whole
    // read of its own there.
    m_page.btnReadDTC->setEnabled(true);

    // A car that did not answer is no clean car: the lamp and the list keep what the
    // last read showed.
    if (!status.blnUsable) {
        if (!portFailed(reply))
            m_messageBox(MsgKind::Notice, kNoAnswerNotice);
        return;
    }

    m_page.lstDTC->clear();
    m_page.txtDTC->setPlainText(QString());
    showLamp(status.blnLampOn);

    const bool portAlive = !ShouldRequestStoredCodes(status) || listStoredCodes();
    if (portAlive && ShouldRequestPendingCodes(status))
        listPendingCodes();

    if (m_page.lstDTC->count() > 0)
        m_page.lstDTC->setCurrentRow(0);
}

void TroubleCodeReader::showLamp(bool lampOn)
{
    m_page.Picture1[lampOn ? 1 : 0]->hide();
    m_page.Picture1[lampOn ? 0 : 1]->show();
}

bool TroubleCodeReader::listStoredCodes()
{
    const QString reply = m_link.SendCommand(QStringLiteral("03"));
    const CodePairs pairs = ExtractCodePairs(reply, QStringLiteral("43"), true);
    if (pairs.doubtful)
        m_messageBox(MsgKind::Warning, DoubtWarningText());
    m_page.lstDTC->addItems(StoredCodeItems(pairs.rawCodes));
    return !portFailed(reply);
}

void TroubleCodeReader::listPendingCodes()
{
    const CodePairs pairs = ExtractCodePairs(m_link.SendCommand(QStringLiteral("07")), QStringLiteral("47"), false);
    m_page.lstDTC->addItems(PendingCodeItems(pairs.rawCodes));
}

void TroubleCodeReader::btnClearDTC_Click()
{
    if (m_messageBox(MsgKind::Question, kClearQuestion) != MsgAnswer::Yes)
        return;
    const QString reply = m_link.SendCommand(QStringLiteral("04"));
    // A read would only meet the failed port again.
    if (portFailed(reply))
        return;
    if (!clearAnswered(reply))
        m_messageBox(MsgKind::Warning, kNotClearedWarning);
    btnReadDTC_Click();
}
