// The setup run against a scripted Windows machine: what it registers, which shortcuts it
// makes, how it waits, and how the splash lives through it.
#include "QuilletFakeSystem.h"
#include "post_install/core/GetOSVersion.h"
#include "post_install/core/modUAC.h"
#include "post_install/ui/frmQuillet.h"
#include "post_install/ui/frmSplash.h"

#include <QLabel>
#include <QtTest>
#include <memory>

namespace {

const QString kFolder = QStringLiteral("C:\\Program Files\\Vantorq");
// Started without an extension, whereas the shortcuts point at Vantorq.exe.
const QString kVantorqCommand = kFolder + QStringLiteral("\\Vantorq");

// The order matters: each library is unregistered with /u and then registered again. The eight
// commands take start calls 0 to 7, which makes Vantorq itself call 8 after a full registration.
const QStringList kRegistration = {
    "regsvr32 /u /s msstdfmt.dll", "regsvr32 /s msstdfmt.dll", "regsvr32 /u /s tabctl32.ocx",
    "regsvr32 /s tabctl32.ocx",    "regsvr32 /u /s mscomm32.ocx", "regsvr32 /s mscomm32.ocx",
    "regsvr32 /u /s mscomctl.ocx", "regsvr32 /s mscomctl.ocx",
};

// One run of the setup; the form exists before the run so that hooks can reach its splash.
struct Setup {
    // Declared before the form and so destroyed after it, since the form works on the system this
    // fake hands out.
    QuilletFakeSystem fake;
    std::unique_ptr<frmQuillet> form;

    // The defaults describe NT 5.1 without an EnableLUA value, a machine on which the setup makes
    // shortcuts and registers nothing.
    explicit Setup(OsVersionRecord version = {2, 5, 1}, std::optional<QByteArray> enableLua = std::nullopt)
    {
        fake.version = version;
        fake.setEnableLua(std::move(enableLua));
    }

    // Whether Vantorq was started, which makes the setup's exit status.
    bool run(const QString& folder = kFolder)
    {
        form = std::make_unique<frmQuillet>(fake.system(), PlatformNames::forWindows(), folder);
        return form->Form_Load();
    }

    // Needs the form that run() creates, so call it from a hook or after the run. A form without a
    // splash counts as not showing one.
    bool splashShown() const { return form->splash() && form->splash()->isVisible(); }
};

// Keeps the recorded order across all the prefixes, so a test can check how different kinds of
// calls interleave, which separate lists from callsStartingWith would not show.
QStringList callsWith(const QuilletFakeSystem& fake, const QStringList& prefixes)
{
    QStringList found;
    for (const QString& call : fake.calls) {
        for (const QString& prefix : prefixes) {
            if (call.startsWith(prefix)) {
                found << call;
                // A call that matches several prefixes is still listed once.
                break;
            }
        }
    }
    return found;
}

// Builds the line that the fake records for a save; the closing 4 is the window style. Passing the
// three texts in one arg call keeps a percent sign in one of them from being taken for a place
// marker.
QString saveCall(const QString& path, const QString& target, const QString& folder)
{
    return QStringLiteral("Save %1 | %2 | %3 | 4").arg(path, target, folder);
}

}

// Most tests script the fake through Setup, run the form once and then compare the recorded calls.
// A run reads the version and the UAC state, then registers libraries, makes shortcuts or does
// neither, and in each case goes on to start Vantorq. The hooks sample the splash during the run,
// because it is gone by the time run() returns. versionNames and uacState call the two deciding
// functions directly.
class SetupSequenceTest : public QObject {
    Q_OBJECT
private slots:
    void versionDecidesTheWork_data();
    void versionDecidesTheWork();
    void versionNames_data();
    void versionNames();
    void uacState_data();
    void uacState();
    void eachCommandIsWaitedFor_data();
    void eachCommandIsWaitedFor();
    void unstartableCommandEndsRegistration_data();
    void unstartableCommandEndsRegistration();
    void shortcutTargets_data();
    void shortcutTargets();
    void shortcutStepsStandAlone_data();
    void shortcutStepsStandAlone();
    void vantorqThatCannotStart_data();
    void vantorqThatCannotStart();
    void splashDuringRegistration_data();
    void splashDuringRegistration();
};

void SetupSequenceTest::versionDecidesTheWork_data()
{
    QTest::addColumn<bool>("versionFails");
    QTest::addColumn<int>("platformId");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QVariant>("enableLua");  // no value when invalid
    QTest::addColumn<QString>("versionName");
    QTest::addColumn<bool>("registers");
    QTest::addColumn<bool>("makesShortcuts");

    const QVariant off = QuilletFakeSystem::dword(0);
    const QVariant on = QuilletFakeSystem::dword(1);
    QTest::newRow("XP") << false << 2 << 5 << 1 << off << "XP" << false << true;
    QTest::newRow("NT 6.0, UAC off") << false << 2 << 6 << 0 << off << "VISTA" << true << false;
    QTest::newRow("NT 6.2, UAC off") << false << 2 << 6 << 2 << off << "VISTA" << true << false;
    // With UAC on, a "VISTA" machine gets neither registration nor shortcuts, but Vantorq is still
    // started.
    QTest::newRow("NT 6.1, UAC on") << false << 2 << 6 << 1 << on << "VISTA" << false << false;
    QTest::newRow("NT 6.0, no EnableLUA") << false << 2 << 6 << 0 << QVariant() << "VISTA" << true << false;
    // The version has no name, yet shortcuts are made: in these rows only the name "VISTA" keeps
    // the setup from making them.
    QTest::newRow("NT 3.51") << false << 2 << 3 << 51 << off << "" << false << true;
    // The UAC value has no say here, because the version name is not "VISTA".
    QTest::newRow("98 with UAC value on") << false << 1 << 4 << 10 << on << "98" << false << true;
    QTest::newRow("version call fails") << true << 0 << 0 << 0 << off << "Failed" << false << true;
}

void SetupSequenceTest::versionDecidesTheWork()
{
    QFETCH(bool, versionFails);
    QFETCH(int, platformId);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QVariant, enableLua);
    QFETCH(QString, versionName);
    QFETCH(bool, registers);
    QFETCH(bool, makesShortcuts);

    // An invalid variant becomes nullopt, which keeps "no value" distinct from a value with empty
    // data.
    Setup setup({platformId, major, minor},
                enableLua.isValid() ? std::optional<QByteArray>(enableLua.toByteArray()) : std::nullopt);
    if (versionFails)
        setup.fake.version.reset();
    bool splashAtVantorqStart = false;
    setup.fake.onStart = [&](const QString& command) {
        if (command == kVantorqCommand)
            splashAtVantorqStart = setup.splashShown();
    };
    QVERIFY(setup.run());

    // The counts hold for each row, XP included: the version is read twice and the policy key is
    // opened once, even where the version alone settles the work.
    QCOMPARE(setup.fake.callsStartingWith("GetVersionEx").size(), 2);
    QCOMPARE(setup.fake.callsStartingWith("RegOpenKeyEx").size(), 1);
    QCOMPARE(setup.fake.openKeys(), 0);
    QCOMPARE(setup.fake.startedCommands(), QStringList(registers ? kRegistration : QStringList()) << kVantorqCommand);
    // The trailing " |" makes the prefix match the whole command. If there is no such call,
    // value(0) gives an empty string and the comparison fails without an index error.
    QCOMPARE(setup.fake.callsStartingWith("Shell " + kVantorqCommand + " |").value(0),
             "Shell " + kVantorqCommand + " | normal");
    const QStringList shortcutCalls = callsWith(setup.fake, {"DeleteFile", "Save"});
    if (makesShortcuts) {
        const QString target = kFolder + "\\Vantorq.exe";
        // Both old links are deleted before either new one is saved.
        QCOMPARE(shortcutCalls, QStringList({"DeleteFile " + setup.fake.desktopLink(),
                                             "DeleteFile " + setup.fake.menuLink(),
                                             saveCall(setup.fake.desktopLink(), target, kFolder),
                                             saveCall(setup.fake.menuLink(), target, kFolder)}));
    } else {
        QVERIFY2(shortcutCalls.isEmpty(), qPrintable(shortcutCalls.join('\n')));
    }
    QVERIFY(setup.fake.callsStartingWith("MsgBox").isEmpty());
    QVERIFY(splashAtVantorqStart);
    QVERIFY(!setup.splashShown());
    QVERIFY(!setup.form->isVisible());
    QCOMPARE(setup.form->GetOSVersion(), versionName);
}

void SetupSequenceTest::versionNames_data()
{
    QTest::addColumn<int>("platformId");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("name");
    QTest::newRow("95") << 1 << 4 << 0 << "95";
    QTest::newRow("98") << 1 << 4 << 10 << "98";
    QTest::newRow("Me") << 1 << 4 << 90 << "Me";
    QTest::newRow("NT4") << 2 << 4 << 0 << "NT4";
    QTest::newRow("2000") << 2 << 5 << 0 << "2000";
    QTest::newRow("XP") << 2 << 5 << 1 << "XP";
    QTest::newRow("2003") << 2 << 5 << 2 << "2003";
    QTest::newRow("6.0") << 2 << 6 << 0 << "VISTA";
    QTest::newRow("6.3") << 2 << 6 << 3 << "VISTA";
    // From here on the rows hold combinations without a name. Platform, major and minor count
    // together: 4.0 is "95" on platform 1 and "NT4" on platform 2, while major 6 is "VISTA" with
    // minor 0 as well as 3.
    QTest::newRow("95 family, minor 1") << 1 << 4 << 1 << "";
    QTest::newRow("95 family, major 6") << 1 << 6 << 0 << "";
    QTest::newRow("NT 5.3") << 2 << 5 << 3 << "";
    QTest::newRow("NT 10") << 2 << 10 << 0 << "";
    QTest::newRow("platform 0") << 0 << 4 << 0 << "";
}

void SetupSequenceTest::versionNames()
{
    QFETCH(int, platformId);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, name);
    QuilletFakeSystem fake;
    fake.version = OsVersionRecord{platformId, major, minor};
    QCOMPARE(GetOSVersion(fake), name);
}

void SetupSequenceTest::uacState_data()
{
    QTest::addColumn<bool>("keyExists");
    QTest::addColumn<QVariant>("enableLua");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << true << QVariant(QuilletFakeSystem::dword(1)) << true;
    QTest::newRow("0") << true << QVariant(QuilletFakeSystem::dword(0)) << false;
    QTest::newRow("2") << true << QVariant(QuilletFakeSystem::dword(2)) << false;
    // 257 is 0x101, so its low byte is 1. The row fails if only that byte is compared.
    QTest::newRow("257") << true << QVariant(QuilletFakeSystem::dword(257)) << false;
    // The length is given because the zero byte would otherwise end the text. Two bytes, lowest
    // first, are enough to make the number 1.
    QTest::newRow("two bytes holding 1") << true << QVariant(QByteArray("\x01\x00", 2)) << true;
    // Eight bytes count as off although the first four hold 1.
    QTest::newRow("eight bytes holding 1") << true << QVariant(QByteArray("\x01\0\0\0\0\0\0\0", 8)) << false;
    // The character "1" is byte 0x31, so these two bytes read as the number 49.
    QTest::newRow("text \"1\"") << true << QVariant(QByteArray("1\0", 2)) << false;
    QTest::newRow("no value") << true << QVariant() << false;
    QTest::newRow("no key") << false << QVariant() << false;
}

void SetupSequenceTest::uacState()
{
    QFETCH(bool, keyExists);
    QFETCH(QVariant, enableLua);
    QFETCH(bool, on);
    QuilletFakeSystem fake;
    if (enableLua.isValid())
        fake.setEnableLua(enableLua.toByteArray());
    // Takes away the key itself, not just its value. Then there is no handle, so neither a query
    // nor a close may be recorded.
    if (!keyExists)
        fake.registryKeys.clear();

    QCOMPARE(IsUACEnabled(fake), on);
    QCOMPARE(fake.openKeys(), 0);
    QCOMPARE(fake.callsStartingWith("RegCloseKey").size(), keyExists ? 1 : 0);
    QCOMPARE(fake.callsStartingWith("RegQueryValueEx"), keyExists ? QStringList{"RegQueryValueEx EnableLUA"}
                                                                  : QStringList());
}

void SetupSequenceTest::eachCommandIsWaitedFor_data()
{
    QTest::addColumn<int>("activations");
    QTest::newRow("ended before the first look") << 0;
    QTest::newRow("running for one look") << 1;
    QTest::newRow("running for three looks") << 3;
}

// Builds the complete expected trace. For one activation a command gives seven lines: the start,
// DoEvents, a look that succeeds, DoEvents, Sleep 5, a look that fails, DoEvents. Eight commands
// make 56 lines, and the start of Vantorq is the 57th.
void SetupSequenceTest::eachCommandIsWaitedFor()
{
    QFETCH(int, activations);
    Setup setup({2, 6, 0}, QuilletFakeSystem::dword(0));
    setup.fake.activationsPerTask = activations;
    setup.run();

    QStringList expected;
    for (int i = 0; i < kRegistration.size(); ++i) {
        // The fake's task numbers begin at 100 and rise by one with each start.
        const int task = 100 + i;
        expected << "Shell " + kRegistration[i] + " | minimized" << "DoEvents";
        for (int look = 0; look < activations; ++look)
            expected << QStringLiteral("AppActivate %1 = true").arg(task) << "DoEvents" << "Sleep 5";
        expected << QStringLiteral("AppActivate %1 = false").arg(task) << "DoEvents";
    }
    // Nothing may follow this line: Vantorq is started but not waited for.
    expected << "Shell " + kVantorqCommand + " | normal";
    QCOMPARE(callsWith(setup.fake, {"Shell", "DoEvents", "AppActivate", "Sleep"}), expected);
}

void SetupSequenceTest::unstartableCommandEndsRegistration_data()
{
    QTest::addColumn<int>("failing");
    QTest::newRow("first") << 0;
    QTest::newRow("fourth") << 3;
    QTest::newRow("last") << 7;
}

void SetupSequenceTest::unstartableCommandEndsRegistration()
{
    QFETCH(int, failing);
    Setup setup({2, 6, 0}, QuilletFakeSystem::dword(0));
    setup.fake.failingStart = failing;
    setup.run();

    // The failing start is recorded too. With failing = 3 the list holds commands 0 to 3 and then
    // Vantorq, whose own start succeeds because just that one call fails.
    QCOMPARE(setup.fake.startedCommands(), kRegistration.mid(0, failing + 1) << kVantorqCommand);
    // By default a task survives one look and is gone at the second, so each command that started
    // gives two calls: 3 started commands make 6.
    QCOMPARE(setup.fake.callsStartingWith("AppActivate").size(), 2 * failing);
    QVERIFY(callsWith(setup.fake, {"DeleteFile", "Save", "MsgBox"}).isEmpty());
}

void SetupSequenceTest::shortcutTargets_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("workingDirectory");
    QTest::addColumn<QString>("startCommand");
    QTest::newRow("folder") << kFolder << kFolder + "\\Vantorq.exe" << kFolder << kVantorqCommand;
    // The shortcut target gets a single backslash after the drive, while the start command joins
    // folder and name with another one and so holds two.
    QTest::newRow("drive root") << "D:\\" << "D:\\Vantorq.exe" << "D:\\" << "D:\\\\Vantorq";
    // The variable is expanded for the shortcuts, but the start command passes it on as written.
    QTest::newRow("environment variable") << "%ProgramFiles%\\Vantorq" << kFolder + "\\Vantorq.exe" << kFolder
                                          << "%ProgramFiles%\\Vantorq\\Vantorq";
}

void SetupSequenceTest::shortcutTargets()
{
    QFETCH(QString, folder);
    QFETCH(QString, target);
    QFETCH(QString, workingDirectory);
    QFETCH(QString, startCommand);
    Setup setup;
    setup.fake.environment["PROGRAMFILES"] = "C:\\Program Files";
    setup.run(folder);

    // Guards the two index accesses below, as a failed comparison leaves the test.
    QCOMPARE(setup.fake.saved.size(), 2);
    QCOMPARE(setup.fake.saved[0].path, setup.fake.desktopLink());
    QCOMPARE(setup.fake.saved[1].path, setup.fake.menuLink());
    for (const ShortcutProperties& shortcut : setup.fake.saved) {
        QCOMPARE(shortcut.targetPath, target);
        QCOMPARE(shortcut.workingDirectory, workingDirectory);
        QCOMPARE(shortcut.windowStyle, 4);
    }
    QCOMPARE(setup.fake.startedCommands(), QStringList{startCommand});
}

void SetupSequenceTest::shortcutStepsStandAlone_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QStringList>("expectedLinks");  // "desktop", "menu"
    QTest::newRow("no Vantorq folder in the menu") << "no menu folder" << QStringList{"desktop"};
    QTest::newRow("no old desktop shortcut") << "no desktop link" << QStringList{"desktop", "menu"};
    // A link that can't be deleted is still saved over.
    QTest::newRow("desktop shortcut cannot be deleted") << "undeletable" << QStringList{"desktop", "menu"};
    QTest::newRow("desktop shortcut cannot be saved") << "unsavable" << QStringList{"menu"};
    QTest::newRow("no desktop folder") << "no desktop folder" << QStringList{"menu"};
}

void SetupSequenceTest::shortcutStepsStandAlone()
{
    QFETCH(QString, trouble);
    QFETCH(QStringList, expectedLinks);
    Setup setup;
    QuilletFakeSystem& fake = setup.fake;
    const QString desktop = fake.desktopLink();
    const QString menu = fake.menuLink();
    // The old link goes along with its folder, so the fake holds no file in a folder that does not
    // exist.
    if (trouble == "no menu folder") {
        fake.folders.remove(fake.programs + "\\Vantorq");
        fake.files.remove(menu);
    }
    if (trouble == "no desktop link")
        fake.files.remove(desktop);
    if (trouble == "undeletable")
        fake.undeletable.insert(desktop);
    if (trouble == "unsavable")
        fake.unsavable.insert(desktop);
    if (trouble == "no desktop folder")
        fake.folders.remove(fake.desktop);
    setup.run();

    // Cuts "Save path | target | ..." down to "Save path"; a DeleteFile line has no separator and
    // stays whole. All four steps must be tried whatever the trouble was.
    QStringList attempted;
    for (const QString& call : callsWith(fake, {"DeleteFile", "Save"}))
        attempted << call.section(" | ", 0, 0);
    QCOMPARE(attempted, QStringList({"DeleteFile " + desktop, "DeleteFile " + menu, "Save " + desktop,
                                     "Save " + menu}));
    QStringList links;
    for (const ShortcutProperties& shortcut : fake.saved)
        links << (shortcut.path == desktop ? "desktop" : "menu");
    QCOMPARE(links, expectedLinks);
    // The old menu link is deleted before the save, so its presence after the run tells whether
    // the save worked.
    QCOMPARE(fake.files.contains(menu), expectedLinks.contains("menu"));
    QCOMPARE(fake.startedCommands(), QStringList{kVantorqCommand});
    QVERIFY(fake.callsStartingWith("MsgBox").isEmpty());
}

void SetupSequenceTest::vantorqThatCannotStart_data()
{
    QTest::addColumn<int>("platformId");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("failingStart");
    QTest::newRow("after the shortcuts") << 2 << 5 << 0;
    // Calls 0 to 7 are the registration commands, so 8 hits Vantorq. In the row above nothing is
    // registered, and Vantorq is call 0.
    QTest::newRow("after the registration") << 2 << 6 << 8;
}

void SetupSequenceTest::vantorqThatCannotStart()
{
    QFETCH(int, platformId);
    QFETCH(int, major);
    QFETCH(int, failingStart);
    Setup setup({platformId, major, 0}, QuilletFakeSystem::dword(0));
    setup.fake.failingStart = failingStart;
    bool splashDuringMessage = false;
    // Sampled while the message is being shown, since the splash must still be there then and be
    // gone after the run.
    setup.fake.onError = [&](const QString&) { splashDuringMessage = setup.splashShown(); };
    QVERIFY(!setup.run());

    const QString message = "MsgBox " + frmQuillet::cannotStartText(kVantorqCommand);
    QCOMPARE(setup.fake.callsStartingWith("MsgBox"), QStringList{message});
    QCOMPARE(setup.fake.calls.last(), message);
    QVERIFY(frmQuillet::cannotStartText(kVantorqCommand).contains(kVantorqCommand));
    QVERIFY(splashDuringMessage);
    QVERIFY(!setup.splashShown());
}

void SetupSequenceTest::splashDuringRegistration_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("no user action") << "";
    QTest::newRow("click on the window") << "click window";
    QTest::newRow("click on the label") << "click label";
    QTest::newRow("key") << "key";
}

void SetupSequenceTest::splashDuringRegistration()
{
    QFETCH(QString, action);
    // Counted from 0. Each command pumps events three times when it lasts one look, so pump 5 is
    // the last one of the second command, with six more commands to come.
    constexpr int kActionAtPump = 5;
    Setup setup({2, 6, 0}, QuilletFakeSystem::dword(0));
    QList<bool> shownAtPump;
    setup.fake.onEvents = [&] {
        frmSplash* splash = setup.form->splash();
        // The size before the append below is the number of the current pump. As the state is
        // stored after the action, entry 5 already shows the splash closed.
        if (shownAtPump.size() == kActionAtPump) {
            if (action == "click window")
                QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(10, splash->height() - 3));
            else if (action == "click label")
                QTest::mouseClick(splash->Label1, Qt::LeftButton);
            else if (action == "key")
                QTest::keyClick(splash, Qt::Key_Space);
        }
        shownAtPump << splash->isVisible();
    };
    // Starts as true, so in the rows with an action only the hook can bring about the expected
    // false.
    bool shownAtVantorqStart = true;
    setup.fake.onStart = [&](const QString& command) {
        if (command == kVantorqCommand)
            shownAtVantorqStart = setup.splashShown();
    };
    setup.run();

    const bool acted = !action.isEmpty();
    // Makes sure that pumps follow the action, so the loop also proves that the splash does not
    // come back.
    QVERIFY(shownAtPump.size() > kActionAtPump + 1);
    for (int pump = 0; pump < shownAtPump.size(); ++pump)
        QCOMPARE(shownAtPump[pump], !acted || pump < kActionAtPump);
    QCOMPARE(shownAtVantorqStart, !acted);
    // Closing the splash must not cut the registration short.
    QCOMPARE(setup.fake.startedCommands(), QStringList(kRegistration) << kVantorqCommand);
    QVERIFY(!setup.splashShown());
}

QTEST_MAIN(SetupSequenceTest)
#include "test_setup_sequence.moc"
