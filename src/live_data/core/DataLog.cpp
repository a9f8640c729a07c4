#include "live_data/core/DataLog.h"

#include "live_data/core/UsedSlots.h"
#include "platform/core/LineFile.h"
#include "platform/core/NumberText.h"

namespace {
const QChar kTab = QLatin1Char('\t');
const QString kNoSecondPart = QStringLiteral("x");
}

DataLog::DataLog(Now now) : m_now(std::move(now)) {}

QString DataLog::LogFilePath(const QString& folderText, const QDateTime& startTime)
{
    QString folder = folderText;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + FormatFileStamp(startTime) + QStringLiteral(".log");
}

QString DataLog::TimeStamp(const QDateTime& now)
{
    const QTime time = now.time();
    // Only the separator and the hundredths are wanted from the seconds since midnight;
    // taking both parts from one reading keeps them from straddling a second.
    const QString seconds = FormatSeconds00000_00(time.msecsSinceStartOfDay() / 1000.0);
    return FormatClock(time) + seconds.right(3);
}

void DataLog::OpenLogFile(const QString& folderText, const QVector<int>& intSlotSensor,
                          const QStringList& strSensorName)
{
    m_logFile = LogFilePath(folderText, m_now());
    LineFile::startWithLine(m_logFile, headerFor(intSlotSensor, strSensorName));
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

void DataLog::LogValue(int slot, const QString& value, const QString& extra)
{
    if (slot == m_firstLogSlot)
        m_logLine = TimeStamp(m_now()) + kTab;
    if (extra == kNoSecondPart)
        m_logLine += value + kTab;
    else
        m_logLine += value + QLatin1Char(' ') + extra + kTab;
    if (slot == m_lastLogSlot)
        appendLine();
}

void DataLog::appendLine()
{
    // Opened, appended and closed once per tick, never held open between ticks.
    LineFile::appendLine(m_logFile, m_logLine);
    m_logLine.clear();
}
