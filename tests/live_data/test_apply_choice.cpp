// Apply with every kind of setting.ini: the choice always counts for the run, and the
// user hears once when it could not be saved.
#include "live_data/ui/DataSettingsPage.h"
#include "support/AppRig.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

namespace {
const QString kNotSaved = QStringLiteral("センサーの選択を setting.ini に保存できませんでした。"
                                         "この選択はプログラムを終了するまで有効です。");
const QByteArray kStored = "[COMPort]\r\nPort=1\r\nSpeed=1\r\n[Sensors]\r\n5=1\r\n";

// Entries come back in table order without sorting, so comparing the result with a list also
// checks the order they were stored in. Empty slots are skipped, so a gap between entries does not
// show.
QList<int> usedSlots(const SlotTable& table)
{
    QList<int> used;
    for (short entry : table.intSlotSensor) {
        if (entry != SlotTable::kNone)
            used << entry;
    }
    return used;
}
}

class ApplyChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void applyWithEverySettingsFile_data();
    void applyWithEverySettingsFile();
};

void ApplyChoiceTest::applyWithEverySettingsFile_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("saved");
    QTest::newRow("file and folder writable") << true << true << true << true;
    // Replacing the file through a temporary one beside it would fail in this folder, so this row
    // passes when the existing file is written in place.
    QTest::newRow("writable file in a read-only folder") << true << true << false << true;
    QTest::newRow("read-only file") << true << false << true << false;
    QTest::newRow("no file in a read-only folder") << false << true << false << false;
}

void ApplyChoiceTest::applyWithEverySettingsFile()
{
    QFETCH(bool, fileThere);
    QFETCH(bool, fileWritable);
    QFETCH(bool, folderWritable);
    QFETCH(bool, saved);
    AppRig rig;
    rig.writeFile("setting.ini", kStored);
    rig.app->start();
    DataSettingsPage& page = *rig.app->window.dataSettings;
    QCOMPARE(usedSlots(rig.app->slotTable), QList<int>{5});
    if (!fileThere)
        QVERIFY(QFile::remove(rig.file("setting.ini")));
    if (!fileWritable)
        QVERIFY(QFile::setPermissions(rig.file("setting.ini"), QFile::ReadOwner));
    // Runs when a failed check returns early too, and before rig is destroyed, because it is
    // declared after rig. The folder is then writable again for clean-up.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(rig.home(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (!folderWritable)
        QVERIFY(QFile::setPermissions(rig.home(), QFile::ReadOwner | QFile::ExeOwner));
    const QByteArray before = rig.fileBytes("setting.ini");
    rig.boxes.clear();

    page.lstSensor->clearSelection();
    // Selected from the highest row down, yet the table is expected in ascending order: 1, 3, 40.
    for (int row : {40, 3, 1})
        page.lstSensor->item(row)->setSelected(true);
    page.Command5->click();

    QCOMPARE(usedSlots(rig.app->slotTable), (QList<int>{1, 3, 40}));
    QVERIFY(!page.Command5->isEnabled());
    const QByteArray after = rig.fileBytes("setting.ini");
    if (saved) {
        QVERIFY(rig.boxes.shown().isEmpty());
        // The stored key 5 keeps its line and turns to 0. The other keys from 0 to 70 follow in
        // ascending order, with 1 for 1, 3 and 40 and 0 for the rest.
        QByteArray expected = "[COMPort]\r\nPort=1\r\nSpeed=1\r\n[Sensors]\r\n5=0\r\n";
        for (int i = 0; i < 71; ++i) {
            if (i != 5)
                expected += QByteArray::number(i) + (i == 1 || i == 3 || i == 40 ? "=1\r\n" : "=0\r\n");
        }
        QCOMPARE(after, expected);
    } else {
        QCOMPARE(rig.boxes.shown().size(), 1);
        QCOMPARE(rig.boxes.shown()[0].kind, MsgKind::Warning);
        QCOMPARE(rig.boxes.shown()[0].text, kNotSaved);
        QCOMPARE(after, before);
    }
    // The wildcard also catches a leftover whose name starts with setting.ini, and a missing file
    // must not have been created.
    QCOMPARE(QDir(rig.home()).entryList({"setting.ini*"}, QDir::Files | QDir::Hidden),
             fileThere ? QStringList{"setting.ini"} : QStringList());
}

QTEST_MAIN(ApplyChoiceTest)
#include "test_apply_choice.moc"
