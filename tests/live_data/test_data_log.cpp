// The data log file: its name, header, lines and cells, and what happens when it
// cannot be written; the log switch and folder box on the settings tab.
#include "live_data/core/DataLog.h"
#include "live_data/ui/DataLogControls.h"
#include "live_data/ui/DataSettingsPage.h"
#include "platform/core/modIniEdit.h"
#include "platform/core/Cp932.h"
#include "support/MessageBoxRecorder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The log file name holds this time to the second with underscores for colons, so runs started
// within the same second compete for one name.
const QDateTime kStart(QDate(2016, 10, 25), QTime(14, 3, 9));
const QString kStartFile = QStringLiteral("2016-10-25 14_03_09.log");
const QString kSecondFile = QStringLiteral("2016-10-25 14_03_09 (2).log");

// A file that is missing or cannot be opened gives an empty array, just like an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The decimal point comes from the system locale, so the expected stamps hold on a machine that
// writes 14:03:10,27 as well as on one that writes 14:03:10.27.
QByteArray stamp(const char* clock, const char* hundredths)
{
    return QByteArray(clock) + QLocale::system().decimalPoint().toLatin1() + hundredths;
}

// The slot table as the sensor choice packs it: the first `used` slots name sensors 0, 1, ...
QVector<int> packedSlots(int used)
{
    // The table has 71 entries and -1 marks an empty slot: packedSlots(2) gives 0, 1 and then 69
    // times -1.
    QVector<int> table(71, -1);
    for (int slot = 0; slot < used; ++slot)
        table[slot] = slot;
    return table;
}
}

class TestDataLog : public QObject {
    Q_OBJECT

private slots:
    void init();

    void filePath_data();
    void filePath();
    void timeStamp_data();
    void timeStamp();
    void headerAndLine_data();
    void headerAndLine();
    void onlySlotsUpToNineteenAreLogged();
    void clockIsReadAtTheFirstCell();
    void japaneseNamesAreCp932();
    void everyRunGetsAFileOfItsOwn_data();
    void everyRunGetsAFileOfItsOwn();
    void secondStartInTheSameSecondKeepsTheFirstRun();
    void lineThatCannotBeAppendedIsDropped();
    void fileThatCannotBeCreated_data();
    void fileThatCannotBeCreated();
    void failuresAreReportedOncePerRun();

    void switchIsSaved();
    void folderDialogFillsTheBoxUnlessCancelled_data();
    void folderDialogFillsTheBoxUnlessCancelled();
    void switchOffLogsNothing();

private:
    void tick(DataLog& log, const QStringList& values, const QStringList& extras);

    // Replaced in init(), so each test function and each data row starts with an empty folder, and
    // the previous one is deleted at that point.
    std::unique_ptr<QTemporaryDir> m_dir;
    MessageBoxRecorder m_boxes;
    QDateTime m_now;
    DataLog::Now m_clock;
};

void TestDataLog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("VANTORQ_HOME", QFile::encodeName(m_dir->path()));
    m_now = kStart;
    // The clock reads m_now when it is called, not when it is set up. A test moves time by
    // assigning m_now, even after the log has been constructed.
    m_clock = [this] { return m_now; };
}

// Hands over one line, slot by slot from 0. Both lists must be equally long, because extras is
// indexed by the position in values. The results of LogValue are dropped, so tests about failing
// writes call it themselves.
void TestDataLog::tick(DataLog& log, const QStringList& values, const QStringList& extras)
{
    for (int slot = 0; slot < values.size(); ++slot)
        log.LogValue(slot, values[slot], extras[slot]);
}

void TestDataLog::filePath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("no trailing /") << "/data/Logs" << "/data/Logs/" + kStartFile;
    QTest::newRow("trailing /") << "/data/Logs/" << "/data/Logs/" + kStartFile;
    // The separator is added even to an empty folder, which makes the path point into the root
    // folder.
    QTest::newRow("empty folder") << "" << "/" + kStartFile;
}

void TestDataLog::filePath()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(DataLog::LogFilePath(folder, kStart), path);
}

void TestDataLog::timeStamp_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("09:05:07.3") << QTime(9, 5, 7, 300) << stamp("09:05:07", "30");
    QTest::newRow("midnight") << QTime(0, 0, 0) << stamp("00:00:00", "00");
    QTest::newRow("last hundredth of the day") << QTime(23, 59, 59, 990) << stamp("23:59:59", "99");
    // Cut, not rounded: a stamp never runs ahead of the clock.
    QTest::newRow("hundredths cut") << QTime(9, 5, 7, 995) << stamp("09:05:07", "99");
    QTest::newRow("last millisecond of the day") << QTime(23, 59, 59, 999) << stamp("23:59:59", "99");
}

void TestDataLog::timeStamp()
{
    QFETCH(QTime, time);
    QFETCH(QByteArray, text);
    QCOMPARE(DataLog::TimeStamp(QDateTime(kStart.date(), time)).toLatin1(), text);
}

void TestDataLog::headerAndLine_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("extras");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("cells");
    QTest::newRow("middle slot fails") << QStringList{"50", "Error", "1200"} << QStringList{"x", "x", "x"}
                                       << QByteArray("\tS0\tS1\tS2\t") << QByteArray("50\tError\t1200\t");
    QTest::newRow("first slot fails") << QStringList{"Error", "50"} << QStringList{"x", "x"}
                                      << QByteArray("\tS0\tS1\t") << QByteArray("Error\t50\t");
    QTest::newRow("last slot fails") << QStringList{"50", "Error"} << QStringList{"x", "x"}
                                     << QByteArray("\tS0\tS1\t") << QByteArray("50\tError\t");
    // An extra of "x" means that there is no second text. Anything else is joined to the value
    // with a blank, so 0.45 and 0 become one cell, "0.45 0".
    QTest::newRow("oxygen with and without trim") << QStringList{"0.45", "0.45"} << QStringList{"0", "x"}
                                                  << QByteArray("\tS0\tS1\t") << QByteArray("0.45 0\t0.45\t");
    // An empty extra is not the same as "x": the joining blank is still written, and the cell ends
    // in it.
    QTest::newRow("status with empty second text") << QStringList{"open loop"} << QStringList{""}
                                                   << QByteArray("\tS0\t") << QByteArray("open loop \t");
    QTest::newRow("one slot") << QStringList{"3000"} << QStringList{"x"} << QByteArray("\tS0\t")
                              << QByteArray("3000\t");
    // Each line end or tab becomes exactly one blank. The tab after 0x0 and the joining blank give
    // the two blanks before b, and the two returns after 02 give the two before the >. A raw tab
    // or return would split the cell or the line.
    QTest::newRow("line ends and tabs become blanks")
        << QStringList{"unknown 0x0\t", "02\r\r>"} << QStringList{"b\n", "x"} << QByteArray("\tS0\tS1\t")
        << QByteArray("unknown 0x0  b \t02  >\t");
}

void TestDataLog::headerAndLine()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, extras);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, cells);

    DataLog log(m_clock);
    // Three names are passed even when fewer slots are used; the header must name just the sensors
    // found in the table. Its leading tab stands above the time column.
    QVERIFY(log.OpenLogFile(m_dir->path(), packedSlots(values.size()), {"S0", "S1", "S2"}));
    QCOMPARE(log.strLogFile(), m_dir->filePath(kStartFile));
    QCOMPARE(log.intFirstLogSlot(), 0);
    QCOMPARE(log.intLastLogSlot(), values.size() - 1);

    // Moved on after opening, so the stamp 14:03:10 cannot come from the start time in the file
    // name.
    m_now = QDateTime(kStart.date(), QTime(14, 3, 10, 270));
    tick(log, values, extras);
    // The value of the last used slot completes the line, which is then written and cleared.
    QVERIFY(log.strLogLine().isEmpty());
    QCOMPARE(fileBytes(log.strLogFile()), header + "\r\n" + stamp("14:03:10", "27") + "\t" + cells + "\r\n");
}

// The header follows the slots, not the sensor numbers: slot 2 holds sensor 1 and slot 19 holds
// sensor 0, giving S1 before S0. Slot 20 is filled as well but adds no column and does not move
// the last slot.
void TestDataLog::onlySlotsUpToNineteenAreLogged()
{
    QVector<int> table(71, -1);
    table[2] = 1;
    table[19] = 0;
    table[20] = 2;
    DataLog log(m_clock);
    log.OpenLogFile(m_dir->path(), table, {"S0", "S1", "S2"});
    QCOMPARE(log.intFirstLogSlot(), 2);
    QCOMPARE(log.intLastLogSlot(), 19);
    QCOMPARE(fileBytes(log.strLogFile()), QByteArray("\tS1\tS0\t\r\n"));
}

void TestDataLog::clockIsReadAtTheFirstCell()
{
    DataLog log(m_clock);
    log.OpenLogFile(m_dir->path(), packedSlots(2), {"S0", "S1"});
    // A line a tick left unfinished is replaced by the next first cell.
    log.LogValue(0, "stale", "x");
    m_now = QDateTime(kStart.date(), QTime(14, 3, 11, 500));
    log.LogValue(0, "1", "x");
    // The second cell arrives at 14:03:12.50, but the line must keep the 14:03:11.50 of its first
    // cell.
    m_now = m_now.addSecs(1);
    log.LogValue(1, "2", "x");
    QCOMPARE(fileBytes(log.strLogFile()), "\tS0\tS1\t\r\n" + stamp("14:03:11", "50") + "\t1\t2\t\r\n");
}

void TestDataLog::japaneseNamesAreCp932()
{
    DataLog log(m_clock);
    log.OpenLogFile(m_dir->path(), packedSlots(2), {"エンジン回転数", "車速"});
    const QByteArray header = fileBytes(log.strLogFile());
    QCOMPARE(header, Cp932::encode("\tエンジン回転数\t車速\t") + "\r\n");
    // The check above uses the same encoder for its expected text, so these literal bytes make
    // sure that the encoder itself gives the right ones.
    QVERIFY(header.contains("\t\x8E\xD4\x91\xAC\t")); // 車速
}

// Files already in the folder (an earlier run, a clock set back) are never written to.
void TestDataLog::everyRunGetsAFileOfItsOwn_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::newRow("name free") << QStringList{} << kStartFile;
    QTest::newRow("name taken") << QStringList{kStartFile} << kSecondFile;
    QTest::newRow("(2) taken as well") << QStringList{kStartFile, kSecondFile}
                                       << "2016-10-25 14_03_09 (3).log";
    // A number is added just when the plain name is taken, so an existing (2) alone does not
    // matter.
    QTest::newRow("only (2) taken") << QStringList{kSecondFile} << kStartFile;
}

void TestDataLog::everyRunGetsAFileOfItsOwn()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    for (const QString& file : existing) {
        QFile earlier(m_dir->filePath(file));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier run\r\n");
    }
    DataLog log(m_clock);
    QVERIFY(log.OpenLogFile(m_dir->path(), packedSlots(1), {"S0"}));
    tick(log, {"1"}, {"x"});
    QCOMPARE(log.strLogFile(), m_dir->filePath(name));
    QCOMPARE(fileBytes(log.strLogFile()), "\tS0\t\r\n" + stamp("14:03:09", "00") + "\t1\t\r\n");
    // The earlier files must keep their bytes: the new run neither empties them nor appends to
    // them.
    for (const QString& file : existing)
        QCOMPARE(fileBytes(m_dir->filePath(file)), QByteArray("earlier run\r\n"));
}

void TestDataLog::secondStartInTheSameSecondKeepsTheFirstRun()
{
    DataLog log(m_clock);
    log.OpenLogFile(m_dir->path(), packedSlots(1), {"S0"});
    tick(log, {"1"}, {"x"});
    // 600 ms later is still 14:03:09, so the second run asks for the same name and gets (2). The
    // slash added to the folder below must not hide that clash.
    m_now = m_now.addMSecs(600);
    log.OpenLogFile(m_dir->path() + "/", packedSlots(2), {"S0", "S1"});
    tick(log, {"2", "3"}, {"x", "x"});
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2);
    QCOMPARE(fileBytes(m_dir->filePath(kStartFile)), "\tS0\t\r\n" + stamp("14:03:09", "00") + "\t1\t\r\n");
    QCOMPARE(fileBytes(m_dir->filePath(kSecondFile)),
             "\tS0\tS1\t\r\n" + stamp("14:03:09", "60") + "\t2\t3\t\r\n");
}

// Lines are appended when their last slot arrives, so the failure shows at slot 1 and not at slot
// 0. The failed line is thrown away rather than kept for later, and the next one gets through
// without opening the log again.
void TestDataLog::lineThatCannotBeAppendedIsDropped()
{
    DataLog log(m_clock);
    log.OpenLogFile(m_dir->path(), packedSlots(2), {"S0", "S1"});
    QFile file(log.strLogFile());
    const QFileDevice::Permissions writable = file.permissions();
    // Taking the write permission away stops an append that opens the file anew; a handle already
    // open would go on writing.
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    QVERIFY(log.LogValue(0, "1", "x"));
    QVERIFY(!log.LogValue(1, "2", "x"));
    QVERIFY(log.strLogLine().isEmpty());
    QCOMPARE(fileBytes(log.strLogFile()), QByteArray("\tS0\tS1\t\r\n"));

    QVERIFY(file.setPermissions(writable));
    QVERIFY(log.LogValue(0, "3", "x"));
    QVERIFY(log.LogValue(1, "4", "x"));
    QCOMPARE(fileBytes(log.strLogFile()), "\tS0\tS1\t\r\n" + stamp("14:03:09", "00") + "\t3\t4\t\r\n");
}

void TestDataLog::fileThatCannotBeCreated_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("missing folder") << "missing";
    // The folder box left empty names the root folder, even for the superuser no place
    // for a log.
    QTest::newRow("empty folder box") << "empty";
}

void TestDataLog::fileThatCannotBeCreated()
{
    QFETCH(QString, kind);
    const QString folder = kind == "empty" ? QString() : m_dir->filePath("Log");
    if (kind == "read-only") {
        QVERIFY(QDir().mkdir(folder));
        // The execute right stays, so the folder can still be entered and the failure comes from
        // creating the file.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    DataLog log(m_clock);
    QVERIFY(!log.OpenLogFile(folder, packedSlots(2), {"S0", "S1"}));
    // The path is kept although creating the file failed, so that a message can name it. The slot
    // range is set as well, so values can still be handed in.
    QCOMPARE(log.strLogFile(), folder + "/" + kStartFile);
    QCOMPARE(log.intLastLogSlot(), 1);

    // Nothing is written, and nothing reported again for every line.
    QVERIFY(log.LogValue(0, "1", "x"));
    QVERIFY(log.LogValue(1, "2", "x"));
    QVERIFY(log.strLogLine().isEmpty());
    QVERIFY(!QFile::exists(log.strLogFile()));
    if (kind == "read-only")
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestDataLog::failuresAreReportedOncePerRun()
{
    DataSettingsPage page;
    page.chkLog->setChecked(true);
    page.Text1->setText(m_dir->filePath("missing"));
    DataLog log(m_clock);
    MessageBoxRecorder boxes;
    DataLogControls controls(page, log, boxes.function(), [] { return QString(); });

    QVERIFY(!controls.OpenLogFile(packedSlots(1), {"S0"}));
    // The failed start is reported by this separate call. The value logged after it must not add a
    // second notice about unwritten data.
    controls.ReportLogNotCreated();
    controls.LogValue(0, "1", "x");
    const QString notCreated = m_dir->filePath("missing/") + kStartFile;
    // Notices come after the event that raised them, never inside it.
    QVERIFY(boxes.shown().isEmpty());
    // Runs the event loop until the notice has arrived, which a plain comparison would not do.
    QTRY_COMPARE(boxes.texts(), QStringList{"ログファイルを作成できませんでした。保存場所を確認してください。\n" + notCreated});
    QCOMPARE(boxes.shown().first().kind, MsgKind::Notice);

    // Two runs whose lines cannot be appended: one notice each.
    page.Text1->setText(m_dir->path());
    const QString notWritten = QStringLiteral("ログファイルに書き込めませんでした。一部のデータは保存されていません。\n");
    // The clock stands still, so the second pass finds the first name taken and opens the (2)
    // file.
    for (const QString& file : {kStartFile, kSecondFile}) {
        boxes.clear();
        QVERIFY(controls.OpenLogFile(packedSlots(1), {"S0"}));
        // Made read-only after opening, so creating the file succeeds and the appends fail. With a
        // single slot each value is a whole line, which gives three failures for one notice.
        QVERIFY(QFile::setPermissions(m_dir->filePath(file), QFileDevice::ReadOwner));
        for (int line = 0; line < 3; ++line)
            controls.LogValue(0, "1", "x");
        QTRY_COMPARE(boxes.texts(), QStringList{notWritten + m_dir->filePath(file)});
    }
}

// The saved value follows the state of the box rather than the click: the box starts unticked, so
// the first click stores 1 and the second 0.
void TestDataLog::switchIsSaved()
{
    DataSettingsPage page;
    DataLog log(m_clock);
    DataLogControls controls(page, log, m_boxes.function(), [] { return QString(); });
    page.chkLog->click();
    QCOMPARE(ReadIni("Log", "Enable"), QStringLiteral("1"));
    page.chkLog->click();
    QCOMPARE(ReadIni("Log", "Enable"), QStringLiteral("0"));
    // The settings loader ticks the switch from code; that is saved as well.
    page.chkLog->setChecked(true);
    QCOMPARE(ReadIni("Log", "Enable"), QStringLiteral("1"));
}

void TestDataLog::folderDialogFillsTheBoxUnlessCancelled_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("box");
    QTest::newRow("folder chosen") << "/home/user/ログ" << "/home/user/ログ";
    QTest::newRow("cancelled") << "" << "/var/log/vantorq";
}

void TestDataLog::folderDialogFillsTheBoxUnlessCancelled()
{
    QFETCH(QString, chosen);
    QFETCH(QString, box);
    DataSettingsPage page;
    page.Text1->setText("/var/log/vantorq");
    DataLog log(m_clock);
    int asked = 0;
    // This callback takes the place of the folder dialog. An empty text means that the user
    // cancelled, and the box must then keep its folder.
    DataLogControls controls(page, log, m_boxes.function(), [&] {
        ++asked;
        return chosen;
    });
    page.Command1->click();
    QCOMPARE(asked, 1);
    QCOMPARE(page.Text1->text(), box);
    // Choosing a folder fills the box but does not yet store it in the settings.
    QVERIFY(ReadIni("Log", "FileLocation").isEmpty());
}

void TestDataLog::switchOffLogsNothing()
{
    DataSettingsPage page;
    page.Text1->setText(m_dir->path());
    DataLog log(m_clock);
    DataLogControls controls(page, log, m_boxes.function(), [] { return QString(); });
    page.chkLog->setChecked(true);
    controls.OpenLogFile(packedSlots(1), {"S0"});
    // Switching off in the middle of a run drops the values but does not end the run. Once the box
    // is ticked again, lines go to the same file under the same header, and the value logged in
    // between stays lost.
    page.chkLog->setChecked(false);
    controls.LogValue(0, "1", "x");
    QCOMPARE(fileBytes(m_dir->filePath(kStartFile)), QByteArray("\tS0\t\r\n"));
    page.chkLog->setChecked(true);
    controls.LogValue(0, "2", "x");
    QCOMPARE(fileBytes(m_dir->filePath(kStartFile)), "\tS0\t\r\n" + stamp("14:03:09", "00") + "\t2\t\r\n");
}

QTEST_MAIN(TestDataLog)
#include "test_data_log.moc"
