/*
 * Checks the maker list and the description lookup against a small program folder built in a
 * temporary directory. initTestCase writes the files once into m_folder, and the tests that read
 * this folder leave it unchanged, so a new file there can alter the expected result of several of
 * them. The lookup rows state maker, item and the complete expected text, which lookupText
 * assembles in the same layout as the program's answer. Two tests stand apart: one builds its own
 * folder without the English file, the other reads the data delivered in the source tree.
 */
#include "platform/core/Cp932.h"
#include "trouble_codes/core/DescriptionLookup.h"
#include "trouble_codes/core/MakerList.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kEnglishHeading = QStringLiteral("-----英語表記（全メーカー共通）-----\r\n");
// Stands alone, without headings and without a final line end, since the comparison covers the
// whole text.
const QString kNotFound = QStringLiteral("情報がみつかりませんでした。\r\n"
                                         "自動車メーカー特有のDTCコードですので、インターネット等で検索してみてください。");

QString makerHeading(const QString& maker)
{
    return QStringLiteral("-----日本語表記（") + maker + QStringLiteral("）-----\r\n");
}

// Both headings stay even when a list is empty, with one blank line between the parts. So
// lookupText({}, "ABC", {"x"}) gives the English heading, a blank line, the ABC heading and x,
// each ended by CR LF.
QString lookupText(const QStringList& english, const QString& maker, const QStringList& makerLines)
{
    QString text = kEnglishHeading;
    for (const QString& line : english)
        text += line + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n") + makerHeading(maker);
    for (const QString& line : makerLines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// Has to stay void, because QVERIFY2 leaves through a plain return. The file is opened without the
// text flag, so line ends reach the disk exactly as given; the file with CR alone depends on that.
void writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(Cp932::encode(text));
}

} // namespace

// A program folder whose names differ in case from the ones the program asks for.
class TestDescriptionLookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void makerListFromMixedCaseFolder();
    void makerListWithoutFolderIsEmpty();
    void lookup_data();
    void lookup();
    void missingEnglishFileStillShowsMakerLines();
    void shippedFilesDescribeP0131();

private:
    QTemporaryDir m_folder;
};

// Qt Test runs this slot once before the first test.
void TestDescriptionLookup::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QString root = m_folder.path();
    // A subfolder gives no maker entry, and a maker text must not climb out of it.
    QVERIFY(QDir(root).mkpath(QStringLiteral("dtc_codes_TABLE/DTC_codes sub")));
    const QString makers = root + QStringLiteral("/dtc_codes_TABLE/");

    // Each line tests one matching rule for P0131: the search respects case, so the p0131 line is
    // left out; it finds the code inside a word, so XP01312 counts; and a line holding the code
    // twice is shown once. The blank line is there for the search with an empty item.
    writeFile(root + QStringLiteral("/DTC_Codes.TXT"),
              QStringLiteral("P0131 O2 Sensor Low\r\np0131 lower case\r\nXP01312 inside a word\r\n"
                             "\r\nP0133 English only\r\nP0131 P0131 twice\r\n"));
    writeFile(makers + QStringLiteral("DTC_codes ABC.txt"),
              QStringLiteral("P0131 ＡＢＣの低電圧\r\nP0134 ＡＢＣだけ\r\n"));
    // Line ends of CR alone, as older editors wrote them.
    writeFile(makers + QStringLiteral("dtc_codes General.TXT"),
              QStringLiteral("P0131 汎用の説明\rP0132 汎用の別の説明\r"));
    // The lower-case name must come out as B in the maker list.
    writeFile(makers + QStringLiteral("dtc_codes b.txt"), QStringLiteral("P0131 B\r\n"));
    // Empty content is enough here and below, as these files serve the maker list, which is built
    // from names.
    writeFile(makers + QStringLiteral("DTC_codes def.txt"), QString());
    // A name without the usual prefix is still listed, as NOTES.
    writeFile(makers + QStringLiteral("notes.txt"), QString());
    // Must not add a second ABC to the list.
    writeFile(makers + QStringLiteral("abc"), QString());
    writeFile(makers + QStringLiteral(".hidden.txt"), QString());
}

void TestDescriptionLookup::makerListFromMixedCaseFolder()
{
    // In name order without regard to case: b comes before def.
    QCOMPARE(MakerListEntries(m_folder.path()), (QStringList{"ABC", "B", "DEF", "NOTES"}));
}

void TestDescriptionLookup::makerListWithoutFolderIsEmpty()
{
    // A folder without the table subfolder must give an empty list.
    QTemporaryDir empty;
    QCOMPARE(MakerListEntries(empty.path()), QStringList());
}

void TestDescriptionLookup::lookup_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");

    const QStringList englishP0131{"P0131 O2 Sensor Low", "XP01312 inside a word", "P0131 P0131 twice"};
    QTest::newRow("both files")
        << "ABC" << "P0131" << lookupText(englishP0131, "ABC", {QStringLiteral("P0131 ＡＢＣの低電圧")});
    QTest::newRow("pending item searches the code")
        << "ABC" << "P0131*" << lookupText(englishP0131, "ABC", {QStringLiteral("P0131 ＡＢＣの低電圧")});
    // The heading repeats the maker as typed, abc, while the line comes from the file named ABC.
    QTest::newRow("maker text matched without regard to case")
        << "abc" << "P0131" << lookupText(englishP0131, "abc", {QStringLiteral("P0131 ＡＢＣの低電圧")});
    // Also proves the split at CR alone: if the file were read as one line, the P0131 text would
    // appear in the result too.
    QTest::newRow("generic maker reads the general file")
        << QStringLiteral("汎用") << "P0132"
        << lookupText({}, QStringLiteral("汎用"), {QStringLiteral("P0132 汎用の別の説明")});
    QTest::newRow("English only") << "ABC" << "P0133" << lookupText({"P0133 English only"}, "ABC", {});
    QTest::newRow("maker only")
        << "ABC" << "P0134" << lookupText({}, "ABC", {QStringLiteral("P0134 ＡＢＣだけ")});
    QTest::newRow("found nowhere") << "ABC" << "P0999" << kNotFound;
    // P0134 stands in the ABC file only, so with XYZ neither part has a line and the not-found
    // text replaces both headings.
    QTest::newRow("maker without a file") << "XYZ" << "P0134" << kNotFound;
    // Put between the file prefix and .txt, this text would form a path through the existing
    // folder "DTC_codes sub" and back to the ABC file. The maker part must stay empty all the
    // same.
    QTest::newRow("maker text with a path names no file")
        << "sub/../DTC_codes ABC" << "P0131"
        << lookupText(englishP0131, "sub/../DTC_codes ABC", {});
    // The blank line of the English file is dropped, and p0131 now appears because no code is
    // compared.
    QTest::newRow("empty item matches every line that is not empty")
        << "ABC" << ""
        << lookupText({"P0131 O2 Sensor Low", "p0131 lower case", "XP01312 inside a word",
                       "P0133 English only", "P0131 P0131 twice"},
                      "ABC", {QStringLiteral("P0131 ＡＢＣの低電圧"), QStringLiteral("P0134 ＡＢＣだけ")});
}

void TestDescriptionLookup::lookup()
{
    QFETCH(QString, maker);
    QFETCH(QString, item);
    QFETCH(QString, text);
    QCOMPARE(DescriptionLookup(m_folder.path(), maker, item), text);
}

void TestDescriptionLookup::missingEnglishFileStillShowsMakerLines()
{
    // Uses a folder of its own, since the shared one already holds an English file.
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("DTC_Codes_Table")));
    writeFile(folder.path() + QStringLiteral("/DTC_Codes_Table/DTC_codes ABC.txt"),
              QStringLiteral("P0131 ＡＢＣの低電圧\r\n"));
    QCOMPARE(DescriptionLookup(folder.path(), QStringLiteral("ABC"), QStringLiteral("P0131")),
             lookupText({}, QStringLiteral("ABC"), {QStringLiteral("P0131 ＡＢＣの低電圧")}));
}

void TestDescriptionLookup::shippedFilesDescribeP0131()
{
    // The variable must name the source tree when the test runs.
    const QString folder = qEnvironmentVariable("VANTORQ_SOURCE_DIR") + QStringLiteral("/data/program_folder");
    const QString text = DescriptionLookup(folder, QStringLiteral("汎用"), QStringLiteral("P0131"));
    const int makerPart = text.indexOf(makerHeading(QStringLiteral("汎用")));
    QVERIFY2(text.startsWith(kEnglishHeading), qPrintable(text));
    // Has to come before the two checks below: with -1, left() and mid() would return the whole
    // text and no longer tell the parts apart.
    QVERIFY(makerPart > 0);
    // The leading line end demands the code at the start of a line. The first line qualifies too,
    // because the heading before it ends in CR LF.
    QVERIFY(text.left(makerPart).contains(QStringLiteral("\r\nP0131 ")));
    QVERIFY(text.mid(makerPart).contains(QStringLiteral("\r\nP0131 ")));
}

QTEST_GUILESS_MAIN(TestDescriptionLookup)
#include "test_description_lookup.moc"
