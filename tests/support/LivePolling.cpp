/*
 * Drives the program through its own widgets, from start-up and connect to polling, and reads back
 * the log it wrote. After StartPolling() the test runs the ticks, and LogLines() then gives the
 * result to compare.
 */
#include "support/LivePolling.h"

#include "live_data/ui/DataSettingsPage.h"
#include "live_data/ui/LiveDataPage.h"
#include "platform/core/Cp932.h"
#include "platform/core/modIniEdit.h"
#include "support/AppRig.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

void ChooseSensors(DataSettingsPage& page, std::initializer_list<int> rows)
{
    for (int row : rows) {
        QListWidgetItem* item = page.lstSensor->item(row);
        // Rows chosen before stay chosen, and a row given twice ends as it began.
        page.lstSensor->setCurrentItem(item, QItemSelectionModel::Toggle);
    }
}

void StartConnected(AppRig& rig)
{
    // The connect happens within start(), so the replies and the port settings have to be in place
    // first.
    rig.adapter.setReply("atz", {{0, "\r\rELM327 v1.5\r\r>"}});
    rig.adapter.setReply("ate0", {{0, "OK\r\r>"}});
    rig.adapter.setReply("AT SP 0", {{0, "OK\r\r>"}});
    WriteIni("COMPort", "Port", "1");
    WriteIni("COMPort", "Speed", "1");
    rig.app->start();
    QVERIFY(rig.app->linkState.blnConnected);
}

void StartPolling(AppRig& rig, const QString& folder, std::initializer_list<int> sensors)
{
    DataSettingsPage& settings = *rig.app->window.dataSettings;
    settings.chkLog->setChecked(true);
    settings.Text1->setText(folder);
    ChooseSensors(settings, sensors);
    settings.Command5->click();
    rig.app->window.liveData->optStart[0]->click();
    rig.app->window.timAquire->stop();
}

QStringList LogLines(const QString& folder)
{
    const QStringList logs = QDir(folder).entryList({"*.log"});
    // Any other count comes back as a line such as "2 log files", so that a failed comparison
    // shows the reason.
    if (logs.size() != 1)
        return {QStringLiteral("%1 log files").arg(logs.size())};
    QFile file(QDir(folder).filePath(logs[0]));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = Cp932::decode(file.readAll()).split(QStringLiteral("\r\n"));
    // Text ending in CR LF leaves an empty last piece: "a\r\nb\r\n" splits into "a", "b" and "".
    lines.removeLast();
    return lines;
}
