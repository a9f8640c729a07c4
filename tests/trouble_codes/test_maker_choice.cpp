// The maker list, the maker choice and the description box on the window.
#include "platform/core/modIniEdit.h"
#include "platform/core/Cp932.h"
#include "support/AppRig.h"
#include "trouble_codes/ui/TroubleCodePage.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

namespace {
// Creates the parent folder first, since a name may contain one, as in "dtc_codes_TABLE/DTC_codes
// abc.txt". The bytes are written without conversion.
void writeBytes(AppRig& rig, const QString& name, const QByteArray& bytes)
{
    QDir(rig.home()).mkpath(QFileInfo(rig.file(name)).path());
    rig.writeFile(name, bytes);
}

void writeCp932(AppRig& rig, const QString& name, const QString& text)
{
    writeBytes(rig, name, Cp932::encode(text));
}

// The contents are chosen so that P0131 is in the English, General and abc files, but P0300 only
// in the English and def files. With ABC chosen, P0300 therefore has an English line and no maker
// line. The tests call this before start(), so the files are in place when the page fills its
// list.
void makeDescriptionFiles(AppRig& rig)
{
    writeCp932(rig, "DTC_Codes.TXT", "P0131 O2 Sensor Circuit Low Voltage (Bank 1 Sensor 1)\r\n"
                                     "P0300 Random/Multiple Cylinder Misfire Detected\r\n");
    writeCp932(rig, "dtc_codes_TABLE/DTC_codes General.TXT", "P0131 O2センサー回路 低電圧\r\n");
    writeCp932(rig, "dtc_codes_TABLE/DTC_codes def.txt", "P0300 DEF社の失火\r\n");
    writeCp932(rig, "dtc_codes_TABLE/DTC_codes abc.txt", "P0131 ABC社のO2センサー\r\n");
}

QStringList makers(const TroubleCodePage& page)
{
    QStringList result;
    for (int i = 0; i < page.cboMake->count(); ++i)
        result << page.cboMake->itemText(i);
    return result;
}

// The program started on the description files, with a stored and a pending code
// listed and the first one selected.
TroubleCodePage& startWithCodesListed(AppRig& rig)
{
    // The files must exist before start(). The returned page belongs to the window inside rig, so
    // the reference is good only while rig lives.
    makeDescriptionFiles(rig);
    rig.app->start();
    TroubleCodePage& page = *rig.app->window.troubleCodes;
    page.lstDTC->addItems({"P0131", "P0300*"});
    // Selecting the row is what fills the description box; the tests read it straight afterwards
    // without a click.
    page.lstDTC->setCurrentRow(0);
    return page;
}

// Ends each part with LF alone, the last one too, because toPlainText() gives LF where the lookup
// writes CR LF. An empty part gives the blank line between the two halves.
QString lines(std::initializer_list<const char*> parts)
{
    QString text;
    for (const char* part : parts)
        text += QString::fromUtf8(part) + "\n";
    return text;
}
}

class MakerChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void listFromTheFolderAndGenericMakerByDefault()
    {
        AppRig rig;
        makeDescriptionFiles(rig);
        rig.app->start();
        TroubleCodePage& page = *rig.app->window.troubleCodes;
        // 汎用 stands first, ahead of the names in order, and the General file does not appear under
        // its own name.
        QCOMPARE(makers(page), QStringList({"汎用", "ABC", "DEF"}));
        QCOMPARE(page.cboMake->currentText(), QStringLiteral("汎用"));
        // One entry for each of the three files in the table folder, General included.
        QCOMPARE(page.File1->count(), 3);
    }

    void savedMakerIsRestoredEvenWhenNotListed_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::newRow("listed") << "DEF";
        QTest::newRow("no longer listed") << "XYZ";
    }

    void savedMakerIsRestoredEvenWhenNotListed()
    {
        QFETCH(QString, saved);
        AppRig rig;
        makeDescriptionFiles(rig);
        // Written before start(), because the saved maker is taken up while the program starts.
        WriteIni("DTC_Codes", "Make", saved);
        rig.app->start();
        QCOMPARE(rig.app->window.troubleCodes->cboMake->currentText(), saved);
    }

    // A maker saved, and a description written, by a program that wrote the first kanji
    // with its other code: the box shows the maker as its file is named and finds that
    // file, the description reads without marks, and the setting keeps its bytes.
    void makerAndDescriptionWithATwinCode()
    {
        AppRig rig;
        makeDescriptionFiles(rig);
        // The first kanji goes in as raw bytes, so that its other code reaches the file whatever
        // code the encoder would pick. The rest of the line is encoded as usual.
        writeBytes(rig, QString::fromUtf8("dtc_codes_TABLE/DTC_codes 髙丸.txt"),
                   "P0131 \xEE\xE0" + Cp932::encode(QString::fromUtf8("丸社のO2センサー")) + "\r\n");
        // Holds the maker's two kanji as four raw bytes, the first two being the same other code
        // as in the description.
        rig.writeFile("setting.ini", "[DTC_Codes]\r\nMake=\xEE\xE0\x8A\xDB\r\n");
        rig.app->start();
        TroubleCodePage& page = *rig.app->window.troubleCodes;
        QCOMPARE(makers(page), QStringList({"汎用", "ABC", "DEF", QString::fromUtf8("髙丸")}));
        QCOMPARE(page.cboMake->currentText(), QString::fromUtf8("髙丸"));

        page.lstDTC->addItem("P0131");
        page.lstDTC->setCurrentRow(0);
        QCOMPARE(page.txtDTC->toPlainText(),
                 lines({"-----英語表記（全メーカー共通）-----", "P0131 O2 Sensor Circuit Low Voltage (Bank 1 Sensor 1)", "",
                        "-----日本語表記（髙丸）-----", "P0131 髙丸社のO2センサー"}));
        // Compares bytes, not decoded text: both codes read as the same kanji, so only the bytes
        // show whether the setting was rewritten. The line ends on both sides make sure the whole
        // line is matched.
        QVERIFY(rig.fileBytes("setting.ini").contains("\r\nMake=\xEE\xE0\x8A\xDB\r\n"));
    }

    void choosingAMakerSavesItAndShowsItsLines()
    {
        AppRig rig;
        TroubleCodePage& page = startWithCodesListed(rig);
        QCOMPARE(page.txtDTC->toPlainText(),
                 lines({"-----英語表記（全メーカー共通）-----", "P0131 O2 Sensor Circuit Low Voltage (Bank 1 Sensor 1)", "",
                        "-----日本語表記（汎用）-----", "P0131 O2センサー回路 低電圧"}));

        // Index 1 is ABC in the list 汎用, ABC, DEF. Changing the index from code does not send
        // activated(), which Qt keeps for a choice by the user, so the test sends it itself.
        page.cboMake->setCurrentIndex(1);
        emit page.cboMake->activated(1);
        QCOMPARE(ReadIni("DTC_Codes", "Make"), QStringLiteral("ABC"));
        // The box has changed without the code being selected again, so the choice alone must
        // repeat the lookup.
        QCOMPARE(page.txtDTC->toPlainText(),
                 lines({"-----英語表記（全メーカー共通）-----", "P0131 O2 Sensor Circuit Low Voltage (Bank 1 Sensor 1)", "",
                        "-----日本語表記（ABC）-----", "P0131 ABC社のO2センサー"}));

        // A pending item is looked up by its code alone.
        page.lstDTC->setCurrentRow(1);
        // The ABC file has no P0300 line, yet its heading stays, because the English part found
        // one.
        QCOMPARE(page.txtDTC->toPlainText(),
                 lines({"-----英語表記（全メーカー共通）-----", "P0300 Random/Multiple Cylinder Misfire Detected", "",
                        "-----日本語表記（ABC）-----"}));
    }

    void typedMakerIsUsedButNotSaved()
    {
        AppRig rig;
        makeDescriptionFiles(rig);
        rig.app->start();
        TroubleCodePage& page = *rig.app->window.troubleCodes;
        // The field already shows 汎用, and typed keys would be added to that text.
        page.cboMake->lineEdit()->clear();
        QTest::keyClicks(page.cboMake->lineEdit(), "abc");
        QTest::keyClick(page.cboMake->lineEdit(), Qt::Key_Return);
        // The text must stay as typed and not turn into the listed ABC.
        QCOMPARE(page.cboMake->currentText(), QStringLiteral("abc"));
        // Nothing has stored a maker in this rig, so an empty value shows that neither the start
        // nor the typed text wrote one.
        QCOMPARE(ReadIni("DTC_Codes", "Make"), QString());
    }

    void clickingTheSelectedCodeReadsItAgainWithTheMakerNowShown()
    {
        AppRig rig;
        TroubleCodePage& page = startWithCodesListed(rig);
        // Only changes the text in the field. The next line checks that this alone leaves the old
        // description standing.
        page.cboMake->setEditText("abc");
        QVERIFY(page.txtDTC->toPlainText().contains("（汎用）"));

        // The item's rectangle is in viewport coordinates, so the click has to go to the viewport
        // and not to the list itself.
        const QRect selected = page.lstDTC->visualItemRect(page.lstDTC->item(0));
        QTest::mouseClick(page.lstDTC->viewport(), Qt::LeftButton, {}, selected.center());

        // The row was 0 before the click as well, so no row change can have caused the new lookup;
        // it has to come from the click.
        QCOMPARE(page.lstDTC->currentRow(), 0);
        QCOMPARE(page.txtDTC->toPlainText(),
                 lines({"-----英語表記（全メーカー共通）-----", "P0131 O2 Sensor Circuit Low Voltage (Bank 1 Sensor 1)", "",
                        "-----日本語表記（abc）-----", "P0131 ABC社のO2センサー"}));
    }

    void codeFoundNowhere()
    {
        AppRig rig;
        makeDescriptionFiles(rig);
        rig.app->start();
        TroubleCodePage& page = *rig.app->window.troubleCodes;
        // No file holds this code, so the answer has no headings.
        page.lstDTC->addItem("P1234");
        page.lstDTC->setCurrentRow(0);
        QCOMPARE(page.txtDTC->toPlainText(),
                 QStringLiteral("情報がみつかりませんでした。\n"
                                "自動車メーカー特有のDTCコードですので、インターネット等で検索してみてください。"));
    }

    void shippedFilesDescribeTheSimulatorsCodes()
    {
        AppRig rig;
        const QString shipped = qEnvironmentVariable("VANTORQ_SOURCE_DIR") + "/data/program_folder";
        // The delivered files are copied byte for byte into the rig, which keeps their encoding
        // and leaves the source tree untouched.
        for (const QString name : {"DTC_codes.txt", "DTC_Codes_Table/DTC_codes general.txt"}) {
            QFile file(shipped + "/" + name);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            writeBytes(rig, name, file.readAll());
        }
        rig.app->start();
        TroubleCodePage& page = *rig.app->window.troubleCodes;
        for (const char* code : {"P0131", "P0300*"}) {
            // Empties the list so that the next code becomes row 0 and selecting it is a real
            // change of row.
            page.lstDTC->clear();
            page.lstDTC->addItem(code);
            page.lstDTC->setCurrentRow(0);
            const QStringList shown = page.txtDTC->toPlainText().split('\n');
            // Six pieces are the English heading, one line, the blank line, the maker heading, one
            // line, and the empty piece after the last LF. Each code must therefore match exactly
            // one line in each file. The check also guards the indexes 1 and 4 used next.
            QVERIFY2(shown.size() == 6, qPrintable(page.txtDTC->toPlainText()));
            // Five characters drop the pending mark: "P0300*" is compared as P0300.
            QVERIFY(shown[1].startsWith(QString(code).left(5)) && shown[4].startsWith(QString(code).left(5)));
        }
    }
};

QTEST_MAIN(MakerChoiceTest)
#include "test_maker_choice.moc"
