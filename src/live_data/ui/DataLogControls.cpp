#include "live_data/ui/DataLogControls.h"

#include "live_data/core/DataLog.h"
#include "live_data/ui/DataSettingsPage.h"
#include "platform/core/modIniEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace {
const QString kLogNotCreated =
    QStringLiteral("ログファイルを作成できませんでした。保存場所を確認してください。\n%1");
const QString kLogNotWritten =
    QStringLiteral("ログファイルに書き込めませんでした。一部のデータは保存されていません。\n%1");
}

DataLogControls::DataLogControls(DataSettingsPage& page, DataLog& log, MessageBoxFn messageBox,
                                 FolderDialog browseForFolder, QObject* parent)
    : QObject(parent), m_page(page), m_log(log), m_messageBox(std::move(messageBox)),
      m_browseForFolder(std::move(browseForFolder))
{
    if (!m_browseForFolder)
        m_browseForFolder = [this] { return BrowseForFolder(m_page.window()); };
    // Toggled, not clicked: ticking the switch from code saves it too.
    connect(m_page.chkLog, &QCheckBox::toggled, this, [this] { chkLog_Click(); });
    connect(m_page.Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

QString DataLogControls::BrowseForFolder(QWidget* owner)
{
    // The dialog starts at the desktop; a desktop without its folder would leave the
    // dialog with the folder's name typed in and nothing to confirm, so home stands in.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QFileInfo(start).isDir())
        start = QDir::homePath();
    return QFileDialog::getExistingDirectory(owner, QStringLiteral("フォルダを指定"), start,
                                             QFileDialog::ShowDirsOnly);
}

void DataLogControls::chkLog_Click()
{
    WriteIni(QStringLiteral("Log"), QStringLiteral("Enable"),
             m_page.chkLog->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void DataLogControls::Command1_Click()
{
    const QString path = m_browseForFolder();
    if (!path.isEmpty())
        m_page.Text1->setText(path);
}

bool DataLogControls::OpenLogFile(const QVector<int>& intSlotSensor, const QStringList& strSensorName)
{
    m_appendFailureReported = false;
    return m_log.OpenLogFile(m_page.Text1->text(), intSlotSensor, strSensorName);
}

void DataLogControls::ReportLogNotCreated()
{
    tell(kLogNotCreated.arg(m_log.strLogFile()));
}

void DataLogControls::LogValue(int slot, const QString& value, const QString& extra)
{
    if (!m_page.chkLog->isChecked())
        return;
    if (m_log.LogValue(slot, value, extra) || m_appendFailureReported)
        return;
    m_appendFailureReported = true;
    tell(kLogNotWritten.arg(m_log.strLogFile()));
}

void DataLogControls::TickStarted()
{
    m_inTick = true;
}

void DataLogControls::TickEnded()
{
    m_inTick = false;
    showWaitingNoticesLater();
}

void DataLogControls::tell(const QString& notice)
{
    m_waitingNotices << notice;
    showWaitingNoticesLater();
}

void DataLogControls::showWaitingNoticesLater()
{
    if (m_inTick || m_showScheduled || m_waitingNotices.isEmpty())
        return;
    m_showScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_showScheduled = false;
        // A tick that began since lets events run between its requests; it shows the
        // notices when it ends.
        if (!m_inTick)
            showWaitingNotices();
    });
}

void DataLogControls::showWaitingNotices()
{
    // Ticks go on while a box stands, and one of them may add a notice of its own.
    while (!m_waitingNotices.isEmpty())
        m_messageBox(MsgKind::Notice, m_waitingNotices.takeFirst());
}
