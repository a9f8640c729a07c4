/*
 * Checks that settings are read from and written to a hand-editable setting.ini without disturbing
 * anything else in it. Before each test, and before each row of a data-driven one, init() points
 * VANTORQ_HOME at a new temporary folder, and cleanup() removes both again. A test usually plants
 * raw bytes with writeFile(), acts through the ini functions and compares the result with
 * fileContent(), down to the line ends. The functions that handle many keys at once are measured
 * against the single-key ones, which the other tests pin to literal bytes.
 */
#include "platform/core/modIniEdit.h"

#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

// Every test works in a fresh program folder.
class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingFileReadsEmptyAndFirstWriteCreatesIt();
    void roundTrip_data();
    void roundTrip();
    void storedAsCp932Bytes();
    void longValueIsCutTo1023Bytes();
    void handEditedFileKeptByteForByte_data();
    void handEditedFileKeptByteForByte();
    void readsHandEditedValues_data();
    void readsHandEditedValues();
    void valueWrittenByAnotherProgramIsSeen();
    void lineBreakInATextWritesNothing();
    void pathFollowsProgramFolder();
    void writeFollowsWhatMayBeWritten_data();
    void writeFollowsWhatMayBeWritten();
    void sectionWriteEqualsItsSingleWrites();
    void sectionReadEqualsItsSingleReads_data();
    void sectionReadEqualsItsSingleReads();
    void anyBytesReadComeBackWhenWritten();

private:
    // Built from home_ and not from VANTORQ_HOME, so it keeps naming this test's own folder even
    // while a test points the variable elsewhere.
    QString settingsPath() const { return home_->filePath("setting.ini"); }
    void writeFile(const QByteArray& content) const;
    QByteArray fileContent() const;

    // Owns the folder: resetting the pointer deletes it with its content. It is empty between
    // cleanup() and the next init(), so the helpers above may be used only within a test.
    std::unique_ptr<QTemporaryDir> home_;
};

// Qt Test calls this before every row too, so no row sees a file left by another. If the folder
// cannot be made, the check fails and the test body is not run.
void TestIniFile::init()
{
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    qputenv("VANTORQ_HOME", QFile::encodeName(home_->path()));
}

void TestIniFile::cleanup()
{
    // writeFollowsWhatMayBeWritten() may leave the folder without write permission, and then the
    // file in it could not be deleted. The permission therefore has to come back before home_ is
    // reset.
    QFile::setPermissions(home_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    home_.reset();
    qunsetenv("VANTORQ_HOME");
}

// Replaces the whole file. It is opened without text mode, so line ends go out as given, and it is
// closed on return, so the ini functions see the full content. A failed check here leaves only
// this helper: the calling test is marked as failed but runs on.
void TestIniFile::writeFile(const QByteArray& content) const
{
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The marker text keeps a file that is missing or cannot be opened apart from an empty one.
QByteArray TestIniFile::fileContent() const
{
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

void TestIniFile::missingFileReadsEmptyAndFirstWriteCreatesIt()
{
    QCOMPARE(ReadIni("COMPort", "Port"), QString(""));
    // Reading a missing key must not create the file as a side effect.
    QVERIFY(!QFile::exists(settingsPath()));

    WriteIni("COMPort", "Port", "1");
    QCOMPARE(fileContent(), QByteArray("[COMPort]\r\nPort=1\r\n"));
    WriteIni("COMPort", "Speed", "1");
    WriteIni("Protocol", "Initialize", "Off");
    // A new key joins its section and a new section goes to the end, without a blank line between
    // them. Lines written by the program end in CR LF.
    QCOMPARE(fileContent(),
             QByteArray("[COMPort]\r\nPort=1\r\nSpeed=1\r\n[Protocol]\r\nInitialize=Off\r\n"));
    QCOMPARE(ReadIni("COMPort", "Port"), QString("1"));
}

void TestIniFile::roundTrip_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("empty value") << "Log" << "FileLocation" << "";
    QTest::newRow("switch off") << "Protocol" << "Initialize" << "Off";
    QTest::newRow("lower-case off is kept as it is") << "Protocol" << "Initialize" << "off";
    QTest::newRow("yes for a 1/0 switch") << "Log" << "Enable" << "yes";
    QTest::newRow("sensor key") << "Sensors" << "70" << "1";
    QTest::newRow("folder with blanks") << "Log" << "FileLocation" << "/home/user/My Logs";
    QTest::newRow("Japanese maker") << "DTC_Codes" << "Make" << QString::fromUtf8("汎用");
    // The second byte of ゾ is "]" and that of ソ is "\": neither may end the name.
    QTest::newRow("Japanese section and key")
        << QString::fromUtf8("ゾーン") << QString::fromUtf8("ソース") << "v";
}

// The key is written twice, so the second write has to replace a value. This matters for the empty
// value: a missing key reads as empty too, but here "first" would show if the write had done
// nothing. The entry in [Other] shows that neighbours are left alone.
void TestIniFile::roundTrip()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    WriteIni("Other", "Key", "before");
    WriteIni(section, key, "first");
    WriteIni(section, key, value);
    QCOMPARE(ReadIni(section, key), value);
    QCOMPARE(ReadIni("Other", "Key"), QString("before"));
}

void TestIniFile::storedAsCp932Bytes()
{
    WriteIni("DTC_Codes", "Make", QString::fromUtf8("汎用"));
    // Two bytes for each character, 94 C4 and 97 70. The last one is also the ASCII code of "p",
    // so the bytes cannot be judged one at a time.
    QCOMPARE(fileContent(), QByteArray("[DTC_Codes]\r\nMake=\x94\xC4\x97\x70\r\n"));
}

void TestIniFile::longValueIsCutTo1023Bytes()
{
    const QString longValue = QString(1500, 'x');
    WriteIni("Log", "FileLocation", longValue);
    // The limit applies to reading only: all 1500 characters are in the file, and ReadIni()
    // returns the first 1023.
    QVERIFY(fileContent().contains(longValue.toLatin1()));
    QCOMPARE(ReadIni("Log", "FileLocation"), longValue.left(1023));

    // Cut inside a two-byte character: the half character must not break the text.
    WriteIni("Log", "FileLocation", QString(1022, 'x') + QString::fromUtf8("汎用"));
    // The file holds 1022 + 4 bytes, so the cut at 1023 falls after 94, the first byte of 汎. That
    // lone byte is decoded to one character of its own, which makes 1022 + 1 = 1023 characters.
    const QString cut = ReadIni("Log", "FileLocation");
    QCOMPARE(cut.left(1022), QString(1022, 'x'));
    QCOMPARE(cut.size(), 1023);
}

void TestIniFile::handEditedFileKeptByteForByte_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");
    // A comment, bytes that belong to no section or key, and two kinds of line end. Each has to
    // come back unchanged in the rows that start with it.
    const QByteArray head = "; settings\n\xEF\xBB\xBF odd line\r\n";
    // Everything up to and including "=" stays, with its blanks and capitals, and everything after
    // it is replaced. The "; old" goes too, since a semicolon behind a value is part of the value.
    // The line keeps its own line end.
    QTest::newRow("value replaced in place, names as they were")
        << head + "[comport]\r\n  PORT = 3 ; old\nSpeed=2\r\n\r\n[Log]\nEnable=1"
        << "COMPort" << "Port"
        << head + "[comport]\r\n  PORT =new\nSpeed=2\r\n\r\n[Log]\nEnable=1";
    // The new line goes after the last line that is not blank, here the comment, so the blank
    // lines still separate the sections. It ends in CR LF even among lines that end in LF.
    QTest::newRow("key added at the end of its section, before blank lines")
        << head + "[COMPort]\nPort=3\n; note\n\n\n[Log]\r\nEnable=1\r\n"
        << "COMPort" << "Speed"
        << head + "[COMPort]\nPort=3\n; note\nSpeed=new\r\n\n\n[Log]\r\nEnable=1\r\n";
    // "Port=3" has no line end, so one is added first; otherwise the new key would run on in the
    // same line.
    QTest::newRow("key added to a last section without a final line end")
        << head + "[COMPort]\nPort=3" << "COMPort" << "Speed"
        << head + "[COMPort]\nPort=3\r\nSpeed=new\r\n";
    QTest::newRow("section appended")
        << head + "[COMPort]\nPort=3" << "Log" << "Enable"
        << head + "[COMPort]\nPort=3\r\n[Log]\r\nEnable=new\r\n";
    QTest::newRow("only the first of two equal keys")
        << QByteArray("[Log]\nEnable=1\nEnable=0\n") << "LOG" << "ENABLE"
        << QByteArray("[Log]\nEnable=new\nEnable=0\n");
    QTest::newRow("only the first of two equal sections")
        << QByteArray("[Log]\nEnable=1\n[Log]\nenable=0\n") << "LOG" << "ENABLE"
        << QByteArray("[Log]\nEnable=new\n[Log]\nenable=0\n");
    // The search for the section stops at the first match, so the key in the later [log] is
    // neither found nor changed. Reading follows the same rule, and that is why the new value is
    // the one read back.
    QTest::newRow("key of a later equal section added to the first")
        << QByteArray("[Log]\nFileLocation=/x\n[COMPort]\n[log]\nEnable=1\n") << "Log" << "Enable"
        << QByteArray("[Log]\nFileLocation=/x\nEnable=new\r\n[COMPort]\n[log]\nEnable=1\n");
    QTest::newRow("commented key and keys outside any section are not the key")
        << QByteArray("Enable=x\n[Log]\n;Enable=1\n") << "Log" << "Enable"
        << QByteArray("Enable=x\n[Log]\n;Enable=1\nEnable=new\r\n");
}

void TestIniFile::handEditedFileKeptByteForByte()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    writeFile(before);
    WriteIni(section, key, "new");
    QCOMPARE(fileContent(), after);
    QCOMPARE(ReadIni(section, key), QString("new"));
}

void TestIniFile::readsHandEditedValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("value");
    QTest::newRow("case of section and key") << QByteArray("[comport]\nPORT=3\n") << "3";
    QTest::newRow("blanks and tabs trimmed")
        << QByteArray(" [ COMPort ] \r\n\tPort \t=  3 \t\r\n") << "3";
    // One pair of quotes is removed after the trimming, so blanks inside the quotes survive. This
    // is how a value can begin or end with a blank.
    QTest::newRow("quotes dropped") << QByteArray("[COMPort]\nPort=\" 3 \"\n") << " 3 ";
    QTest::newRow("empty value") << QByteArray("[COMPort]\nPort=\nSpeed=2\n") << "";
    QTest::newRow("key in another section") << QByteArray("[Log]\nPort=3\n") << "";
    // The first section of that name decides: it has no Port, so the result is empty and the 4
    // further down is not looked for.
    QTest::newRow("key only in a later section of the same name")
        << QByteArray("[COMPort]\nSpeed=2\n[Log]\nPort=9\n[COMPORT]\nPort=4\n") << "";
    QTest::newRow("first of two sections of the same name")
        << QByteArray("[COMPort]\nPort=3\n[COMPORT]\nPort=4\n") << "3";
    // 0x83 0x41 and 0x83 0x61 are two different characters, not two cases of one.
    QTest::newRow("two-byte characters compared exactly")
        << QByteArray("[COMPort]\nPort=3\n[\x83\x41]\nPort=5\n") << "3";
    // The length has to be given because the content starts with a zero byte, where a plain string
    // would end at once.
    QTest::newRow("not a profile file") << QByteArray("\x00\xFF\x01 random\n", 11) << "";
}

void TestIniFile::readsHandEditedValues()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, value);
    writeFile(content);
    QCOMPARE(ReadIni("COMPort", "Port"), value);
    // ヂ is 83 61 and the file may hold a section named 83 41. The second bytes are "a" and "A", so
    // ignoring case byte by byte would take one for the other and return 5.
    QCOMPARE(ReadIni(QString::fromUtf8("ヂ"), "Port"), QString(""));
}

void TestIniFile::valueWrittenByAnotherProgramIsSeen()
{
    WriteIni("COMPort", "Port", "1");
    QCOMPARE(ReadIni("COMPort", "Port"), QString("1"));
    writeFile("[COMPort]\r\nPort=5\r\n");
    // The file changed behind the program's back, so a value remembered from the first read would
    // still give "1". Every read has to look at the file.
    QCOMPARE(ReadIni("COMPort", "Port"), QString("5"));
}

void TestIniFile::lineBreakInATextWritesNothing()
{
    WriteIni("DTC_Codes", "Make", "ABC");
    const QByteArray before = fileContent();
    // Written as it stands, this text would end the Make line and add a [COMPort] section with
    // Port=8. A line break in the value or, as in the next call, in the key makes WriteIni() drop
    // the whole write.
    WriteIni("DTC_Codes", "Make", "A\r\n[COMPort]\r\nPort=8");
    WriteIni("DTC_Codes", "Ma\nke", "DEF");
    QCOMPARE(fileContent(), before);
    QCOMPARE(ReadIni("COMPort", "Port"), QString());
}

void TestIniFile::pathFollowsProgramFolder()
{
    WriteIni("COMPort", "Port", "1");
    QTemporaryDir other;
    qputenv("VANTORQ_HOME", QFile::encodeName(other.path()));
    // The variable is looked up again at each call, not once at the start, so the new folder
    // counts at once. The last check shows that the "2" went to the other folder only.
    QCOMPARE(ReadIni("COMPort", "Port"), QString(""));
    WriteIni("COMPort", "Port", "2");
    QVERIFY(QFile::exists(other.filePath("setting.ini")));
    qputenv("VANTORQ_HOME", QFile::encodeName(home_->path()));
    QCOMPARE(ReadIni("COMPort", "Port"), QString("1"));
}

// Works for the superuser too: a file or folder without any write permission is left
// alone by everyone, the way the read-only mark works.
void TestIniFile::writeFollowsWhatMayBeWritten_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<QByteArray>("after");
    const QByteArray written = "; mine\n[COMPort]\nPort=4\n[Log]\r\nEnable=1\r\n";
    QTest::newRow("replaced through a file beside it") << true << true << written;
    // A system-wide install: the user may change the file but not its folder.
    QTest::newRow("written in place") << false << true << written;
    // An empty expected content means that nothing may be written. Write permission on the folder
    // does not help: replacing the file would be possible there, but its read-only mark is
    // respected.
    QTest::newRow("read-only file") << true << false << QByteArray();
    QTest::newRow("read-only file and folder") << false << false << QByteArray();
}

void TestIniFile::writeFollowsWhatMayBeWritten()
{
    QFETCH(bool, folderWritable);
    QFETCH(bool, fileWritable);
    QFETCH(QByteArray, after);
    // Longer than what replaces it, so a write in place must cut the rest off.
    const QByteArray before = "; mine\n[COMPort]\nPort=31415926\n";
    writeFile(before);
    // Still the old file when the new one took its place, the same one when written in place.
    QFile old(settingsPath());
    QVERIFY(old.open(QIODevice::ReadOnly));
    if (!fileWritable)
        QVERIFY(QFile::setPermissions(settingsPath(), QFile::ReadOwner));
    if (!folderWritable)
        QVERIFY(QFile::setPermissions(home_->path(), QFile::ReadOwner | QFile::ExeOwner));

    // Two writes, since only the first makes the file shorter: 31 bytes become 24, and 7 old ones
    // would be left behind if a write in place did not cut them off. The second makes it longer
    // again.
    WriteIni("COMPort", "Port", "4");
    WriteIni("Log", "Enable", "1");

    const bool written = !after.isEmpty();
    QCOMPARE(fileContent(), written ? after : before);
    QCOMPARE(ReadIni("COMPort", "Port"), QString(written ? "4" : "31415926"));
    // Nothing has been read through this handle yet, so it shows what the file it was opened on
    // holds now. After a replacement that is the old content; after a write in place it is the new
    // one.
    QCOMPARE(old.readAll(), folderWritable ? before : fileContent());
    // The file used for the replacement must be gone again, hidden or not.
    QCOMPARE(QDir(home_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"setting.ini"});
}

// One read and one write of the file give what the writes one by one give, on a
// hand-edited file: keys replaced in the first section, the missing ones added to it,
// a key named twice, the rest of the file as it was.
void TestIniFile::sectionWriteEqualsItsSingleWrites()
{
    const QByteArray before = "[Sensors]\r\n0=1\r\n ; mine\r\n2 = 1\r\n\r\n[Log]\r\nEnable=1\r\n"
                              "[SENSORS]\r\n3=1\r\n";
    IniValues values;
    // Every seventh key, 0, 7 and so on up to 70, gets "1" and the others "0". Keys 0 and 2 are in
    // the first section already, and the rest have to be added.
    for (int i = 0; i < 71; ++i)
        values.append({QString::number(i), QString(i % 7 == 0 ? "1" : "0")});
    // Key 2 now appears twice in the list. The later pair has to win, as it does when the values
    // are written one after the other.
    values.append({QStringLiteral("2"), QStringLiteral("again")});

    writeFile(before);
    for (const auto& [key, value] : values)
        WriteIni("Sensors", key, value);
    const QByteArray oneByOne = fileContent();

    writeFile(before);
    QVERIFY(WriteIniValues("Sensors", values));
    QCOMPARE(fileContent(), oneByOne);
    QCOMPARE(ReadIni("Sensors", "2"), QString("again"));
    // Key 3 was only in the later [SENSORS], with the value 1. Reading "0" shows that it was added
    // to the first section.
    QCOMPARE(ReadIni("Sensors", "3"), QString("0"));

    QVERIFY(QFile::setPermissions(settingsPath(), QFile::ReadOwner));
    // Key 0 holds "1" at this point, so even a partly carried out write would change the file. A
    // refused write is reported as false.
    QVERIFY(!WriteIniValues("Sensors", {{"0", "0"}}));
    QVERIFY(!WriteIniValues("Sensors", {{"0", "0"}, {"1", "a\nb"}}));
    QCOMPARE(fileContent(), oneByOne);
}

void TestIniFile::sectionReadEqualsItsSingleReads_data()
{
    QTest::addColumn<QByteArray>("content");  // "<no file>": none
    QTest::addColumn<QString>("key5");        // what key "5" reads, as a check of the row
    const QByteArray longValue(1500, 'v');
    QTest::newRow("no file") << QByteArray("<no file>") << "";
    QTest::newRow("the choice as written") << QByteArray("[Sensors]\r\n0=0\r\n5=1\r\n70=1\r\n") << "1";
    QTest::newRow("hand-edited") << QByteArray(" [ sensors ] \r\n\t5 \t=  1 \t\r\n ; 6=1\r\n7='1'\r\n8=\"\"\r\n")
                                 << "1";
    QTest::newRow("a key twice: the first counts") << QByteArray("[Sensors]\n5=0\n5=1\n6=1\n6=0\n") << "0";
    QTest::newRow("first of two sections of the name")
        << QByteArray("[Sensors]\n5=1\n[Log]\n6=1\n[SENSORS]\n5=0\n7=1\n") << "1";
    QTest::newRow("keys of other sections") << QByteArray("[Log]\n5=1\n[Sensors2]\n6=1\n") << "";
    // Key 5 is cut to 1023 bytes, key 6 is exactly that long and comes back whole, and key 7 shows
    // that the reading finds its place again after a long line.
    QTest::newRow("a value longer than 1023 bytes")
        << "[Sensors]\n5=" + longValue + "\n6=" + longValue.left(1023) + "\n7=1\n" << QString(longValue.left(1023));
    QTest::newRow("two-byte names") << QByteArray("[Sensors]\n\x83\x41=1\n\x83\x61=0\n5=1\n") << "1";
    QTest::newRow("not a profile file") << QByteArray("\x00\xFF\x01 random\n5=1\n", 15) << "";
}

// The reading of many keys at once gives each key what reading it alone gives.
void TestIniFile::sectionReadEqualsItsSingleReads()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key5);
    // The marker is the text fileContent() uses for a missing file. Here it means that none is
    // created.
    if (content != "<no file>")
        writeFile(content);
    QStringList keys;
    for (int i = 0; i < 71; ++i)
        keys << QString::number(i);
    // Names the sensor choice never asks for: the same key in other cases and twice,
    // and keys the file holds in two-byte characters.
    keys << "5" << "x" << "X" << QString::fromUtf8("ア") << QString::fromUtf8("ヂ") << "";
    QStringList oneByOne;
    for (const QString& key : keys)
        oneByOne << ReadIni("Sensors", key);
    // The result has one entry for each name asked for, in the order asked, with repeated and
    // missing names included.
    QCOMPARE(ReadIniValues("Sensors", keys), oneByOne);
    // Two readings that agree could both be wrong, so one value is also checked against the row.
    // Index 5 is key "5" because the list starts with 0 to 70.
    QCOMPARE(oneByOne[5], key5);
    QCOMPARE(ReadIniValues("Sensors", {}), QStringList());
}

// A value read and written back to another key holds the very bytes it came with:
// each byte value followed by each other, whatever the code page makes of them. Only
// the bytes that end a value or a line cannot be in one.
void TestIniFile::anyBytesReadComeBackWhenWritten()
{
    auto allowed = [](int b) { return b != 0 && b != '\r' && b != '\n'; };
    QByteArray source = "[Bytes]\r\n";
    QByteArray copy = "[Copy]\r\n";
    QStringList keys;
    for (int first = 0; first < 256; ++first) {
        if (!allowed(first))
            continue;
        // An "x" at each end keeps blanks, tabs and quotes away from the edges, where reading
        // would remove them. With 253 allowed second bytes at three bytes each, a value has 2 +
        // 759 = 761 bytes, below the limit of 1023.
        QByteArray value = "x";
        for (int second = 0; second < 256; ++second) {
            if (allowed(second))
                value += QByteArray(1, char(first)) + char(second) + ' ';
        }
        value += 'x';
        // The key is the first byte in hexadecimal, which stays plain ASCII for every value, so
        // only the values put the conversion to the test.
        const QByteArray key = QByteArray::number(first, 16);
        keys << QString::fromLatin1(key);
        source += key + '=' + value + "\r\n";
        copy += key + '=' + value + "\r\n";
    }
    writeFile(source);
    // All but the last in one write, the last on its own.
    IniValues values;
    for (const QString& key : keys)
        values.append({key, ReadIni("Bytes", key)});
    // This is the line of the last first byte, FF. Setting it apart runs the same check through
    // WriteIni(), which adds to the [Copy] section the write above has created.
    const auto last = values.takeLast();
    QVERIFY(WriteIniValues("Copy", values));
    WriteIni("Copy", last.first, last.second);
    const QByteArray content = fileContent();
    for (const QByteArray& line : copy.split('\n')) {
        if (!content.contains(line))
            QFAIL(qPrintable("not written back: " + line.toHex(' ')));
    }
    // Compares the whole file, so [Bytes] must be untouched and [Copy] must follow it with its
    // keys in the order they were given.
    QCOMPARE(content, source + copy);
}

// No widgets are used here, so the tests run without a display.
QTEST_GUILESS_MAIN(TestIniFile)
#include "test_ini_file.moc"
