#pragma once

#include "platform/core/MessageBox.h"

#include <QObject>
#include <QStringList>
#include <QVector>
#include <functional>

class DataLog;
class DataSettingsPage;
class QWidget;

// The log switch and the log folder on the settings tab, and the data log as the
// polling run reaches it: the switch decides here whether a reading is logged, and
// the user hears here when the log file cannot be written.
class DataLogControls : public QObject {
    Q_OBJECT
public:
    // Asks the user for a folder: its path, or "" when the choice was cancelled.
    using FolderDialog = std::function<QString()>;

    // Without a folder dialog the system's own is used.
    DataLogControls(DataSettingsPage& page, DataLog& log, MessageBoxFn messageBox,
                    FolderDialog browseForFolder = {}, QObject* parent = nullptr);

    // The system's folder dialog over `owner`, titled "フォルダを指定".
    static QString BrowseForFolder(QWidget* owner);

    // Saves the switch; also when the settings loader ticks it.
    void chkLog_Click();
    // Puts the chosen folder into the folder box. The choice is not saved.
    void Command1_Click();

    // Start, with the switch ticked: a new log file in the folder the box names now.
    // False when it could not be created; ReportLogNotCreated then says so, once the
    // run is ready.
    bool OpenLogFile(const QVector<int>& intSlotSensor, const QStringList& strSensorName);
    void ReportLogNotCreated();
    // The polling tick's cell for a used slot; nothing while the switch is off. The first
    // line of a run that cannot be appended is reported; later ones only dropped.
    void LogValue(int slot, const QString& value, const QString& extra);

    // A notice never stands inside a polling tick: the timer does not come again while
    // its event is in hand, so the box would stop the polling until it is answered.
    // Notices wait for the end of the tick, and for the end of the event that raised
    // them, and are then shown each from an event of its own.
    void TickStarted();
    void TickEnded();

private:
    void tell(const QString& notice);
    void showWaitingNoticesLater();
    void showWaitingNotices();

    DataSettingsPage& m_page;
    DataLog& m_log;
    MessageBoxFn m_messageBox;
    FolderDialog m_browseForFolder;
    bool m_appendFailureReported = false;
    QStringList m_waitingNotices;
    bool m_inTick = false;
    bool m_showScheduled = false;
};
