#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// The data log of a polling run: a tab-separated CP932 text file with CR LF line ends,
// one header line naming the polled sensors and one line per tick, a time stamp and
// one cell per used slot, in slot order.
//
// Whether logging is switched on is the caller's business: a DataLog writes whatever
// it is handed. DataLogControls asks the log switch before it hands anything on, and
// tells the user what the results say went wrong.
//
// Every run gets a file of its own: a file of an earlier run is never opened for
// writing again. A run whose file could not be created writes nothing; a line that
// cannot be appended is dropped, and the next tick tries again.
class DataLog {
public:
    using Now = std::function<QDateTime()>;

    // The clock names the file at OpenLogFile and stamps each line.
    explicit DataLog(Now now = &QDateTime::currentDateTime);

    // The folder text, "/" unless it already ends in one, the start time as
    // "yyyy-mm-dd hh_mm_ss" and ".log". An empty folder text gives a path from the root.
    static QString LogFilePath(const QString& folderText, const QDateTime& startTime);
    // The name a run gets when `number` - 1 runs already took the path: " (number)"
    // before ".log"; the path itself for number 1.
    static QString NumberedPath(const QString& path, int number);
    // "hh:mm:ss" followed by the decimal separator and the hundredths of a second, cut,
    // not rounded, so that a stamp never shows a time that has not come yet.
    static QString TimeStamp(const QDateTime& now);

    // Creates a new file for a run starting now, under the first free name, and writes
    // its header; false when it could not be created (an empty folder text, a folder
    // that is missing or may not be written). The used slots are those of slots 0 to 19
    // of intSlotSensor that are not -1; their entries index strSensorName.
    bool OpenLogFile(const QString& folderText, const QVector<int>& intSlotSensor,
                     const QStringList& strSensorName);

    // Adds a used slot's cell to the tick's line: value alone when extra is "x", else
    // value, a blank and extra; line ends and tabs in them become blanks, so a cell never
    // splits its row. The first used slot starts the line (and reads the clock); the last
    // one appends it to the file. False when that append failed.
    bool LogValue(int slot, const QString& value, const QString& extra);

    const QString& strLogFile() const { return m_logFile; }
    int intFirstLogSlot() const { return m_firstLogSlot; }
    int intLastLogSlot() const { return m_lastLogSlot; }
    const QString& strLogLine() const { return m_logLine; }

private:
    QString headerFor(const QVector<int>& intSlotSensor, const QStringList& strSensorName);
    bool createFile(const QString& path, const QString& header);
    bool appendLine();

    Now m_now;
    QString m_logFile;
    bool m_created = false;
    int m_firstLogSlot = -1;
    int m_lastLogSlot = -1;
    QString m_logLine;
};
