#pragma once

#include <QObject>
#include <QStringList>
#include <QVector>
#include <functional>

class DataLog;
class DataSettingsPage;
class QWidget;

// The log switch and the log folder on the settings tab, and the data log as the
// polling run reaches it: the switch decides here whether a reading is logged.
class DataLogControls : public QObject {
    Q_OBJECT
public:
    // Asks the user for a folder: its path, or "" when the choice was cancelled.
    using FolderDialog = std::function<QString()>;

    // Without a folder dialog the system's own is used.
    DataLogControls(DataSettingsPage& page, DataLog& log, FolderDialog browseForFolder = {},
                    QObject* parent = nullptr);

    // The system's folder dialog over `owner`, titled "フォルダを指定".
    static QString BrowseForFolder(QWidget* owner);

    // Saves the switch; also when the settings loader ticks it.
    void chkLog_Click();
    // Puts the chosen folder into the folder box. The choice is not saved.
    void Command1_Click();

    // Start, with the switch ticked: a new log file in the folder the box names now.
    void OpenLogFile(const QVector<int>& intSlotSensor, const QStringList& strSensorName);
    // The polling tick's cell for a used slot; nothing while the switch is off.
    void LogValue(int slot, const QString& value, const QString& extra);

private:
    DataSettingsPage& m_page;
    DataLog& m_log;
    FolderDialog m_browseForFolder;
};
