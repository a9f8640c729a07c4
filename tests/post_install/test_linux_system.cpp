// The Linux system behind the setup, on a temporary home and program folder.
#include "post_install/core/linux/CommandLine.h"
#include "post_install/core/linux/DesktopEntry.h"
#include "post_install/core/linux/DesktopEntryMaker.h"
#include "post_install/core/linux/LinuxQuilletSystem.h"
#include "post_install/core/linux/DetachedProcessLauncher.h"
#include "post_install/core/linux/LinuxOsVersion.h"
#include "post_install/core/linux/LinuxRegistry.h"
#include "post_install/core/linux/LocalFileDeleter.h"
#include "post_install/core/linux/ProcessEnvironmentStrings.h"
#include "post_install/core/linux/ThreadSleep.h"
#include "post_install/core/linux/XdgShellFolders.h"
#include "post_install/ui/frmQuillet.h"
#include "post_install/ui/frmSplash.h"
#include "support/Patience.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that can't be opened gives a null string, so an entry that was never made shows up as a
// failed comparison with the expected text.
QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Existing content is truncated. A QVERIFY that fails here records the failure and returns from
// this helper, not from the test that called it.
void writeFile(const QString& path, const QByteArray& content, QFile::Permissions permissions = {})
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    if (permissions)
        QVERIFY(file.setPermissions(permissions));
}

const QFile::Permissions kExecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

}

// initTestCase builds a temporary home and program folder, and the slots after it, run in the
// order declared here, work inside that tree with the real Linux classes. The setup test covers a
// whole run of the form; the others check one part each. Each _data slot supplies the rows for its
// namesake.
class LinuxSystemTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void setupMakesDesktopEntriesAndStartsVantorq();
    void fileDeletion();
    void processLifetime();
    void commandLines_data();
    void commandLines();
    void execValues_data();
    void execValues();
    void percentVariables_data();
    void percentVariables();

private:
    QString path(const QString& relative) const { return m_root.filePath(relative); }

    QTemporaryDir m_root;
    QString m_programFolder;
};

void LinuxSystemTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Set before a test looks up a folder; the entries are then expected below these paths instead
    // of in the home of whoever runs the tests.
    qputenv("HOME", path("home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path("home/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", path("home/.local/share").toLocal8Bit());
    QVERIFY(QDir().mkpath(path("home/Desktop")));
    QVERIFY(QDir().mkpath(path("home/.local/share/applications/Vantorq")));
    // The blank in this name forces quotes in the Exec line and gives commandLines_data a path
    // that must not be split at its first blank.
    m_programFolder = path("Program Folder");
    QVERIFY(QDir().mkpath(m_programFolder));
    // Stands in for Vantorq: proves it was started by leaving a file behind.
    writeFile(m_programFolder + "/vantorq", "#!/bin/sh\necho started > \"$(dirname \"$0\")/started\"\n", kExecutable);
}

void LinuxSystemTest::setupMakesDesktopEntriesAndStartsVantorq()
{
    const QString desktopEntry = path("home/Desktop/Vantorq.desktop");
    const QString menuEntry = path("home/.local/share/applications/Vantorq/Vantorq.desktop");
    // With old content in place, the comparisons below pass only if both entries were really
    // rewritten.
    writeFile(desktopEntry, "stale");
    writeFile(menuEntry, "stale");

    LinuxQuilletSystem host;
    QStringList errors;
    const QuilletSystem system = host.system(threadSleep(), [] {}, [&](const QString& text) { errors << text; });
    frmQuillet form(system, PlatformNames::forLinux(), m_programFolder);
    QVERIFY(form.Form_Load());

    // No version is found here, and a run with the name "Failed" takes the branch that makes
    // shortcuts and registers nothing.
    QCOMPARE(form.GetOSVersion(), QStringLiteral("Failed"));
    QVERIFY(errors.isEmpty());
    QVERIFY(!form.splash()->isVisible());
    // One arg call fills both %1 places. Exec is quoted because of the blank in the folder, while
    // Path takes the rest of its line as it is.
    const QString expected = QStringLiteral("[Desktop Entry]\nType=Application\nName=Vantorq\n"
                                            "Exec=\"%1/vantorq\"\nPath=%1\nTerminal=false\n")
                                 .arg(m_programFolder);
    QCOMPARE(readAll(desktopEntry), expected);
    QCOMPARE(readAll(menuEntry), expected);
    QVERIFY(QFileInfo(desktopEntry).isExecutable());
    // The script runs on its own and may write its file after Form_Load has returned, hence the
    // wait.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_programFolder + "/started"), kPatienceMs);

    // Without Vantorq's menu folder only the desktop entry is made, and no folder appears.
    QVERIFY(QDir(path("home/.local/share/applications/Vantorq")).removeRecursively());
    QVERIFY(QFile::remove(desktopEntry));
    frmQuillet again(system, PlatformNames::forLinux(), m_programFolder);
    again.Form_Load();
    QCOMPARE(readAll(desktopEntry), expected);
    QVERIFY(!QFileInfo::exists(path("home/.local/share/applications/Vantorq")));
    QVERIFY(errors.isEmpty());
}

void LinuxSystemTest::fileDeletion()
{
    const QString file = path("to-delete");
    writeFile(file, "x");
    LocalFileDeleter files;
    QVERIFY(files.deleteFile(file));
    QVERIFY(!QFile::exists(file));
    QVERIFY(!files.deleteFile(file));
}

void LinuxSystemTest::processLifetime()
{
    // Runs until the test lets it end, however long the machine takes to get to it.
    const QString waiter = path("waiter");
    // $0 is the script's own path, so it polls for "waiter.done". Until the test writes that file
    // the task counts as running and activate succeeds.
    writeFile(waiter, "#!/bin/sh\nwhile [ ! -e \"$0.done\" ]; do sleep 0.01; done\n", kExecutable);
    DetachedProcessLauncher processes;
    const std::optional<ProcessLauncher::TaskId> sleeper = processes.start(waiter, WindowState::MinimizedFocus);
    QVERIFY(sleeper);
    QVERIFY(processes.activate(*sleeper));
    writeFile(waiter + ".done", "");
    QTRY_VERIFY_WITH_TIMEOUT(!processes.activate(*sleeper), kPatienceMs);

    // This one may have ended before the first look. start must still hand out a task, and only
    // the final false from activate is checked.
    const std::optional<ProcessLauncher::TaskId> quick =
        processes.start(QStringLiteral("/bin/true"), WindowState::MinimizedFocus);
    QVERIFY(quick);
    QTRY_VERIFY_WITH_TIMEOUT(!processes.activate(*quick), kPatienceMs);

    QVERIFY(!processes.start(path("Program Folder/missing"), WindowState::NormalFocus));
    // Holds as long as the machine has no regsvr32 in its PATH: a name that can't be found gives
    // no task, just like the full path above.
    QVERIFY(!processes.start(QStringLiteral("regsvr32 /s mscomctl.ocx"), WindowState::MinimizedFocus));
}

void LinuxSystemTest::commandLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    const QString vantorq = path("Program Folder/vantorq");
    // Nothing in an unquoted line marks where the program ends. The expected split follows the
    // file that initTestCase made, so that file has to exist before these rows are used.
    QTest::newRow("path with a blank") << vantorq << vantorq << QStringList();
    QTest::newRow("path with a blank, arguments") << vantorq + " -x y" << vantorq << QStringList{"-x", "y"};
    QTest::newRow("program found in PATH") << "sleep 1" << "sleep" << QStringList{"1"};
    QTest::newRow("quoted program") << "\"/bin/echo\" \"a b\"" << "/bin/echo" << QStringList{"a b"};
    QTest::newRow("unknown program") << "regsvr32 /s x.ocx" << "regsvr32" << QStringList{"/s", "x.ocx"};
}

void LinuxSystemTest::commandLines()
{
    QFETCH(QString, line);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const CommandLine command = CommandLine::parse(line);
    QCOMPARE(command.program, program);
    QCOMPARE(command.arguments, arguments);
}

void LinuxSystemTest::execValues_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/opt/vantorq/vantorq" << "/opt/vantorq/vantorq";
    QTest::newRow("blank") << "/opt/my apps/vantorq" << "\"/opt/my apps/vantorq\"";
    // A single percent sign would start a field code in an Exec line, so it is doubled; this row
    // also expects env in front of the quoted path.
    QTest::newRow("percent") << "/opt/100%/vantorq" << "env \"/opt/100%%/vantorq\"";
    QTest::newRow("quote and dollar") << "/opt/a\"b$c/vantorq" << "\"/opt/a\\\"b\\$c/vantorq\"";
    QTest::newRow("backslash") << "/opt/a\\b/vantorq" << "\"/opt/a\\\\b/vantorq\"";
}

void LinuxSystemTest::execValues()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(DesktopEntry::execValue(program), exec);
}

void LinuxSystemTest::percentVariables_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");
    QTest::newRow("variable") << "%HOME%/x" << "/home/u/x";
    QTest::newRow("two variables") << "a%HOME%b%HOME%" << "a/home/ub/home/u";
    QTest::newRow("empty value") << "%EMPTY%a" << "a";
    QTest::newRow("other case") << "%home%" << "%home%";
    // The percent sign that closes an unknown name must not open the next one, or this would
    // become "%UNSET/home/u".
    QTest::newRow("not set") << "%UNSET%HOME%" << "%UNSET%HOME%";
    QTest::newRow("lone percent") << "100%" << "100%";
    QTest::newRow("doubled percent") << "%%HOME" << "%%HOME";
}

void LinuxSystemTest::percentVariables()
{
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    const QMap<QString, QString> environment{{"HOME", "/home/u"}, {"EMPTY", ""}};
    // Keeps a name that is not set apart from one set to an empty text: %EMPTY% vanishes, %UNSET%
    // stays as written. value() alone would give an empty string for both.
    const auto lookup = [&](const QString& name) -> std::optional<QString> {
        if (!environment.contains(name))
            return std::nullopt;
        return environment.value(name);
    };
    QCOMPARE(expandPercentVariables(text, lookup), expanded);
}

QTEST_MAIN(LinuxSystemTest)
#include "test_linux_system.moc"
