/*
 * Creates the sensor list with its button in one frame and the log controls in another, all in the
 * constructor. The page only holds the widgets and connects no signals: DataLogControls listens to
 * the log switch and the folder button, and reads the folder box when a log is opened.
 */
#include "live_data/ui/DataSettingsPage.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

DataSettingsPage::DataSettingsPage(QWidget* parent) : QWidget(parent)
{
    Frame4 = Controls::frame(this, QStringLiteral("Frame4"), QStringLiteral("センサーデータ取得設定"),
                             840, 120, 10815, 4800);
    lstSensor = new QListWidget(Frame4);
    lstSensor->setObjectName(QStringLiteral("lstSensor"));
    // A click toggles one row and leaves the others selected, with no modifier key needed.
    lstSensor->setSelectionMode(QAbstractItemView::MultiSelection);
    // Rows stay in the order they are added, so a row number keeps its meaning.
    lstSensor->setSortingEnabled(false);
    Twips::place(lstSensor, 240, 300, 8160, 4320);
    Command5 = Controls::button(Frame4, QStringLiteral("Command5"), QStringLiteral("設定反映"),
                                8640, 4170, 1935, 450);
    // The button starts disabled, and nothing in this class enables it.
    Command5->setEnabled(false);

    Frame5 = Controls::frame(this, QStringLiteral("Frame5"), QStringLiteral("ログの保存"),
                             840, 5040, 10815, 1215);
    chkLog = Controls::check(Frame5, QStringLiteral("chkLog"),
                             QStringLiteral("ライブデータ取得中は以下の場所にログを保存する"),
                             1320, 240, 5895, 255);
    Label7 = Controls::label(Frame5, QStringLiteral("Label7"), QStringLiteral("保存場所"), 240, 720, 855, 255);
    Text1 = new QLineEdit(Frame5);
    Text1->setObjectName(QStringLiteral("Text1"));
    Twips::place(Text1, 1320, 720, 8295, 270);
    Command1 = Controls::button(Frame5, QStringLiteral("Command1"), QStringLiteral("参照"), 9840, 720, 735, 255);
}
