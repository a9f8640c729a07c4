#include "live_data/core/DataLog.h"

#include "live_data/core/UsedSlots.h"
#include "platform/core/LineFile.h"
#include "platform/core/NumberText.h"

#include <QLocale>

namespace {
const QChar kTab = QLatin1Char('\t');
const QString kNoSecondPart = QStringLiteral("x");
const QString kExtension = QStringLiteral(".log");
constexpr int kMsecsPerHundredth = 10;

QString cellText(QString text)
{
    for (QChar& c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == kTab)
            c = QLatin1Char(' ');
    }
    return text;
}
}

DataLog::DataLog(Now now) : m_now(std::move(now)) {}

QString DataLog::LogFilePath(const QString& folderText, const QDateTime& startTime)
{
    QString folder = folderText;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + FormatFileStamp(startTime) + kExtension;
}

QString DataLog::NumberedPath(const QString& path, int number)
{
    if (number <= 1)
        return path;
    return path.chopped(kExtension.size()) + QStringLiteral(" (%1)").arg(number) + kExtension;
}

QString DataLog::TimeStamp(const QDateTime& now)
{
    const QTime time = now.time();
    const int hundredths = time.msec() / kMsecsPerHundredth;
    return FormatClock(time) + QLocale::system().decimalPoint()
           + QStringLiteral("%1").arg(hundredths, 2, 10, QLatin1Char('0'));
}

bool DataLog::OpenLogFile(const QString& folderText, const QVector<int>& intSlotSensor,
                          const QStringList& strSensorName)
{
    const QString header = headerFor(intSlotSensor, strSensorName);
    m_logLine.clear();
    const QString path = LogFilePath(folderText, m_now());
    m_logFile = path;
    // Without a folder the file would land in the root folder, which is no place for it.
    m_created = !folderText.isEmpty() && createFile(path, header);
    return m_created;
}

bool DataLog::createFile(const QString& path, const QString& header)
{
    // A second Start in the same second, or a clock set back, finds the name taken.
    for (int number = 1;; ++number) {
        m_logFile = NumberedPath(path, number);
        const LineFile::NewFile result = LineFile::createWithLine(m_logFile, header);
        if (result != LineFile::NewFile::NameTaken)
            return result == LineFile::NewFile::Created;
    }
}

QString DataLog::headerFor(const QVector<int>& intSlotSensor, const QStringList& strSensorName)
{
    const QList<int> used = UsedSlots(intSlotSensor);
    m_firstLogSlot = used.isEmpty() ? -1 : used.first();
    m_lastLogSlot = used.isEmpty() ? -1 : used.last();
    QString header(kTab);
    for (const QString& name : UsedSlotNames(intSlotSensor, strSensorName))
        header += name + kTab;
    return header;
}

bool DataLog::LogValue(int slot, const QString& value, const QString& extra)
{
    if (slot == m_firstLogSlot)
        m_logLine = TimeStamp(m_now()) + kTab;
    if (extra == kNoSecondPart)
        m_logLine += cellText(value) + kTab;
    else
        m_logLine += cellText(value + QLatin1Char(' ') + extra) + kTab;
    if (slot == m_lastLogSlot)
        return appendLine();
    return true;
}

bool DataLog::appendLine()
{
    // Opened, appended and closed once per tick, never held open between ticks. A run
    // whose file could not be created writes nowhere: the name may belong to another run.
    bool appended = true;
    if (m_created)
        appended = LineFile::appendLine(m_logFile, m_logLine);
    m_logLine.clear();
    return appended;
}
