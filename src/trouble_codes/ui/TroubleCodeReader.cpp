#include "trouble_codes/ui/TroubleCodeReader.h"

#include "adapter_link/core/AdapterLink.h"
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
}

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
    m_page.lstDTC->clear();
    m_page.txtDTC->setPlainText(QString());

    const MilStatus status = ParseMilStatus(m_link.SendCommand(QStringLiteral("0101")));
    // Enabled again before the code requests, so a click during them runs a whole
    // read of its own there.
    m_page.btnReadDTC->setEnabled(true);
    showLamp(status.blnLampOn);

    if (ShouldRequestStoredCodes(status))
        listStoredCodes();
    if (ShouldRequestPendingCodes(status))
        listPendingCodes();

    if (m_page.lstDTC->count() > 0)
        m_page.lstDTC->setCurrentRow(0);
}

void TroubleCodeReader::showLamp(bool lampOn)
{
    m_page.Picture1[lampOn ? 1 : 0]->hide();
    m_page.Picture1[lampOn ? 0 : 1]->show();
}

void TroubleCodeReader::listStoredCodes()
{
    const CodePairs pairs = ExtractCodePairs(m_link.SendCommand(QStringLiteral("03")), QStringLiteral("43"), true);
    if (pairs.doubtful)
        m_messageBox(MsgKind::Warning, DoubtWarningText());
    m_page.lstDTC->addItems(StoredCodeItems(pairs.rawCodes));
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
    m_link.SendCommand(QStringLiteral("04"));
    btnReadDTC_Click();
}
