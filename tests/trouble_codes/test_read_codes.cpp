// Reading and clearing trouble codes on the window, through the fake adapter.
#include "adapter_link/ui/CommSettingsPage.h"
#include "support/AppRig.h"
#include "support/ConnectReplies.h"
#include "trouble_codes/ui/TroubleCodePage.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// As before: both pictures still visible, as when the window opened.
enum class Lamp { Lit, Unlit, AsBefore };

// Returns the code list from top to bottom as shown, the * of a pending code included, so a
// comparison checks order as well as content.
QStringList items(const TroubleCodePage& page)
{
    QStringList result;
    for (int row = 0; row < page.lstDTC->count(); ++row)
        result << page.lstDTC->item(row)->text();
    return result;
}

// Reads the lamp from which of the two pictures is hidden: index 0 is the lit one, index 1 the
// unlit one. With index 0 hidden the result is Unlit, whatever index 1 shows.
Lamp lamp(const TroubleCodePage& page)
{
    // isHidden() tells whether the picture itself was hidden; isVisible() would also be false
    // while a parent is not on screen, as on a page that is not in front.
    const bool lit = !page.Picture1[0]->isHidden();
    const bool unlit = !page.Picture1[1]->isHidden();
    if (lit && unlit)
        return Lamp::AsBefore;
    return lit ? Lamp::Lit : Lamp::Unlit;
}

const QString kTimeout = QStringLiteral("ComPort Timeout");

// A null reply leaves the adapter's default ("NO DATA"); the time-out text stands for an
// adapter that stays silent.
void script(FakeAdapter& adapter, const QString& command, const QString& reply)
{
    // The time-out text is compared by value, so a data row that spells it out as a literal also
    // ends here. It registers an empty list of reply pieces, while a real reply is registered as
    // one piece.
    if (reply == kTimeout)
        adapter.setReply(command, {});
    else if (!reply.isNull())
        adapter.setReply(command, {{0, reply.toLatin1()}});
}

// Gives each recorded box as its kind and text in one string, in the order shown, so one
// comparison covers number, order, kind and wording.
QStringList boxes(const MessageBoxRecorder& recorder)
{
    static const QHash<MsgKind, QString> kinds{
        {MsgKind::Notice, "notice: "}, {MsgKind::Warning, "warning: "}, {MsgKind::Question, "question: "}};
    QStringList result;
    for (const MessageBoxRecorder::Shown& box : recorder.shown())
        result << kinds.value(box.kind) + box.text;
    return result;
}

// The program connected to the fake adapter by the user's connect; what the tests look at
// is what came after it.
class ConnectedRig : public AppRig {
public:
    // The adapter needs its replies before the click, because the connect talks to it at once. The
    // two sizes are taken after the click and mark where the test's own commands and traffic
    // begin.
    ConnectedRig()
    {
        ScriptConnectReplies(adapter);
        app->window.comm->btnReConnect->click();
        m_connectCommands = adapter.commands().size();
        m_connectRecords = trafficList().size();
    }

    bool connected() const { return app->linkState.blnConnected; }
    // The commands that reached the fake adapter since the connect. If the connect took 8
    // commands, the list starts with the ninth.
    QStringList sent() const { return adapter.commands().mid(m_connectCommands); }
    QStringList traffic() const { return trafficList().mid(m_connectRecords); }
    // The requests as the program's traffic list shows them, picked by their leading arrow. Unlike
    // sent(), this is used where the port fails, since the request that meets the failed port is
    // expected here too.
    QStringList requests() const { return traffic().filter(QRegularExpression("^←")); }

private:
    qsizetype m_connectCommands = 0;
    qsizetype m_connectRecords = 0;
};

// What the last read left: a code, its description, and (as at the window's opening)
// both lamp pictures, so that a read that keeps them shows.
void lastRead(TroubleCodePage& page)
{
    // The text is set after the row is selected, so that anything the selection itself writes into
    // the description box is overwritten.
    page.lstDTC->addItem("P0420");
    page.lstDTC->setCurrentRow(0);
    page.txtDTC->setPlainText("old text");
}

// A pending-codes answer in the older form: the header 47 and three pairs of 00 00, which are
// filler and add nothing to the list.
const QString kNoCodes07 = QStringLiteral("47 00 00 00 00 00 00 \r\r>");
const QString kNoAnswer = QStringLiteral(
    "notice: 車から応答がありませんでした。イグニッションがONになっているか確認してください。");
const QString kLinkLost = QStringLiteral("notice: 通信に失敗しました。設定を確認してください。");
const QString kNotCleared = QStringLiteral("warning: DTCコードを消去できませんでした。");
const QString kClearQuestion =
    QStringLiteral("question: ECUに記録されているDTCコードを消去します。　よろしいですか？");
// The description expected for the selected first row after a read that lists codes.
const QString kNotFound = QStringLiteral("情報がみつかりませんでした。\n"
                                         "自動車メーカー特有のDTCコードですので、インターネット等で検索してみてください。");

// Three reads, a clear answered Yes and one answered No on a link that is not connected:
// one notice for each press that would have sent, nothing sent, the last read kept.
void verifyEachPressTellsOnce(AppRig& rig)
{
    // Takes the base rig, so it serves a program that never connected as well as one that lost its
    // link. The caller must leave the link unconnected.
    TroubleCodePage& page = *rig.app->window.troubleCodes;
    lastRead(page);
    // Taken before the first press, so traffic from an earlier connect or read does not count
    // against the presses.
    const QStringList traffic = rig.trafficList();

    // Repeated because a notice given for the first press only would pass a single try. Clearing
    // the recorder each time makes the comparison count one press alone.
    for (int press = 1; press <= 3; ++press) {
        rig.boxes.clear();
        page.btnReadDTC->click();
        QCOMPARE(boxes(rig.boxes), QStringList{kLinkLost});
    }
    // No answer is queued for this question; the notice that follows it shows that the clear went
    // ahead. The link is thus checked after the user has agreed, not before the question.
    rig.boxes.clear();
    page.btnClearDTC->click();
    QCOMPARE(boxes(rig.boxes), QStringList({kClearQuestion, kLinkLost}));
    rig.boxes.clear();
    // Queued before the click, since the question is asked and answered while click() is still
    // running. With No there is no attempt to send, hence no notice about the link.
    rig.boxes.answerNext(MsgAnswer::No);
    page.btnClearDTC->click();
    QCOMPARE(boxes(rig.boxes), QStringList{kClearQuestion});

    QCOMPARE(rig.trafficList(), traffic);
    QCOMPARE(lamp(page), Lamp::AsBefore);
    QCOMPARE(items(page), QStringList{"P0420"});
    QCOMPARE(page.txtDTC->toPlainText(), QStringLiteral("old text"));
    QVERIFY(page.btnReadDTC->isEnabled());
}

} // namespace

// Lets a Lamp travel through the test table's columns. It specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Lamp)

class ReadCodesTest : public QObject {
    Q_OBJECT
private slots:
    // Rows for read(), which Qt Test pairs with this function by name. Status, stored and pending
    // are the replies to 0101, 03 and 07. The first data byte after 41 01 steers the read: its top
    // bit is the lamp and its low seven bits the number of stored codes, so 83 means lamp on and 3
    // codes.
    void read_data()
    {
        // Each row below must stream its values in the order of these columns and with exactly
        // these types, and read() fetches them by these names.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<Lamp>("shownLamp");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("shownBoxes");
        const QStringList all{"0101", "03", "07"};
        // With a count of 0 the read skips 03 but still asks for pending codes.
        const QStringList statusAndPending{"0101", "07"};
        // Without a usable lamp answer the read ends after its first request.
        const QStringList statusOnly{"0101"};
        const QStringList none;

        // The count of 3 only decides that 03 is sent. It is not held against the reply, which
        // carries one code, and no warning follows.
        QTest::newRow("one line, lamp on, 3 codes")
            << "41 01 83 07 65 04 \r\r>" << "43 01 31 00 00 00 00 \r\r>" << "47 01 31 00 00 00 00 \r\r>" << all
            << Lamp::Lit << QStringList{"P0131", "P0131*"} << none;
        QTest::newRow("0x80: lamp on, no stored code")
            << "41 01 80 07 65 04 \r\r>" << QString() << kNoCodes07 << statusAndPending << Lamp::Lit << QStringList{}
            << none;
        // Lamp and count are independent: 03 has the top bit clear, so the lamp is off although
        // three codes are stored.
        QTest::newRow("0x03: lamp off, 3 codes")
            << "41 01 03 07 65 04 \r\r>" << "43 01 31 01 32 01 33 \r\r>" << kNoCodes07 << all << Lamp::Unlit
            << QStringList{"P0131", "P0132", "P0133"} << none;
        // The answers of all units are combined. The first reports lamp off and no codes, the
        // second 81, and that is enough to light the lamp and to send 03.
        QTest::newRow("two units, the second lights the lamp")
            << "41 01 00 07 65 04 \r41 01 81 07 65 04 \r\r>" << "43 01 31 00 00 00 00 \r\r>" << kNoCodes07 << all
            << Lamp::Lit << QStringList{"P0131"} << none;
        QTest::newRow("echo before the lamp answer")
            << "0101\r41 01 81 07 65 04 \r\r>" << "43 01 31 00 00 00 00 \r\r>" << kNoCodes07 << all << Lamp::Lit
            << QStringList{"P0131"} << none;
        QTest::newRow("protocol search before the lamp answer")
            << "SEARCHING...\r41 01 83 07 65 04 \r\r>" << "43 01 31 01 32 01 33 \r\r>" << kNoCodes07 << all
            << Lamp::Lit << QStringList{"P0131", "P0132", "P0133"} << none;
        QTest::newRow("status line before the codes")
            << "41 01 81 07 65 04 \r\r>" << "BUS INIT: ...OK\r43 01 31 00 00 00 00 \r\r>"
            << "SEARCHING...\r47 03 00 00 00 00 00 \r\r>" << all << Lamp::Lit << QStringList{"P0131", "P0300*"}
            << none;
        // The top two bits of a code's first byte choose its letter. 41 is 0100 0001: 01 gives C,
        // the next two bits give 0 and the low half 1, so 41 23 reads C0123. The closing 00 00 is
        // filler.
        QTest::newRow("several lines of three codes")
            << "41 01 85 07 65 04 \r\r>" << "43 01 31 01 32 01 33 \r43 01 34 41 23 00 00 \r\r>" << kNoCodes07
            << all << Lamp::Lit << QStringList{"P0131", "P0132", "P0133", "P0134", "C0123"} << none;
        QTest::newRow("two control units")
            << "41 01 82 07 65 04 \r\r>" << "43 01 31 00 00 00 00 \r43 01 32 00 00 00 00 \r\r>"
            << "47 03 00 00 00 00 00 \r47 01 71 00 00 00 00 \r\r>" << all << Lamp::Lit
            << QStringList{"P0131", "P0132", "P0300*", "P0171*"} << none;
        // A header and three pairs take seven bytes, so the second 43 stands exactly where a new
        // answer may begin and is read as a header.
        QTest::newRow("two headers seven apart on one line")
            << "41 01 82 07 65 04 \r\r>" << "43 01 31 00 00 00 00 43 01 32 00 00 00 00 \r\r>" << kNoCodes07 << all
            << Lamp::Lit << QStringList{"P0131", "P0132"} << none;
        // 9A is 1001 1010: 10 gives B, 01 gives 1, and A stays, so 9A 12 reads B1A12. DA starts
        // with 11 and gives U1A12.
        QTest::newRow("mended letters")
            << "41 01 84 07 65 04 \r\r>" << "43 41 23 9A 12 DA 12 \r\r>" << kNoCodes07
            << all << Lamp::Lit << QStringList{"C0123", "B1A12", "U1A12"} << none;
        // On CAN a count byte follows the header: 43 01 01 31 is one code, 01 31. Taking the count
        // for code data would give P0101 instead.
        QTest::newRow("CAN single frame")
            << "41 01 81 07 65 04 \r\r>" << "43 01 01 31 \r\r>" << "47 00 \r\r>" << all << Lamp::Lit
            << QStringList{"P0131"} << none;
        // 00A announces ten bytes: 43, the count 04 and four pairs. The two numbered lines carry 6
        // and 7 bytes, so the last three 00 are padding. The pair 01 33 opens the second line, so
        // the lines must be joined before pairs are cut.
        QTest::newRow("CAN multi-frame")
            << "41 01 84 07 65 04 \r\r>" << "00A\r0: 43 04 01 31 01 32\r1: 01 33 01 34 00 00 00\r\r>"
            << "47 01 03 00 \r\r>" << all << Lamp::Lit << QStringList{"P0131", "P0132", "P0133", "P0134", "P0300*"}
            << none;
        QTest::newRow("CAN, two control units")
            << "41 01 83 07 65 04 \r\r>" << "43 01 01 31 \r43 02 01 32 01 33 \r\r>" << kNoCodes07 << all
            << Lamp::Lit << QStringList{"P0131", "P0132", "P0133"} << none;
        QTest::newRow("pending only: 07 still sent")
            << "41 01 00 07 65 04 \r\r>" << QString() << "47 01 01 31 \r\r>" << statusAndPending << Lamp::Unlit
            << QStringList{"P0131*"} << none;
        // The second 43 lies two bytes after the header, inside the code data. The pairs are 01
        // 43, 01 31 and 00 00, so a search for 43 anywhere in the line would misread them.
        QTest::newRow("code bytes equal to the headers")
            << "41 01 83 07 65 04 \r\r>" << "43 01 43 01 31 00 00 \r\r>" << "47 04 47 01 31 00 00 \r\r>" << all
            << Lamp::Lit << QStringList{"P0143", "P0131", "P0447*", "P0131*"} << none;
        // A well-formed answer without codes is accepted even though the lamp answer counted one;
        // the old list is emptied and no box appears.
        QTest::newRow("codes reported, CAN answers none")
            << "41 01 81 07 65 04 \r\r>" << "43 00 \r\r>" << "47 00 \r\r>" << all << Lamp::Lit << QStringList{}
            << none;
        // A refusal is passed over when another unit answers. The same kind of line on its own
        // counts as no answer, as in the stored-code rows further down.
        QTest::newRow("one unit answers, another refuses")
            << "41 01 81 07 65 04 \r\r>" << "7F 03 22 \r43 01 31 00 00 00 00 \r\r>" << kNoCodes07 << all
            << Lamp::Lit << QStringList{"P0131"} << none;
        // A car that keeps no pending codes refuses the service: the stored ones still show.
        QTest::newRow("pending codes refused")
            << "41 01 81 07 65 04 \r\r>" << "43 01 31 00 00 00 00 \r\r>" << "7F 07 11 \r\r>" << all << Lamp::Lit
            << QStringList{"P0131"} << none;
        // NO DATA to 07 is taken as no pending codes because the lamp answer counted no stored
        // ones. With a count of 3 the same reply ends the read as unanswered.
        QTest::newRow("no codes reported, pending: NO DATA")
            << "41 01 00 07 65 04 \r\r>" << QString() << "NO DATA\r\r>" << statusAndPending << Lamp::Unlit
            << QStringList{} << none;

        // The lamp answered, the codes did not: no clean car, nor a half-read one.
        const QString unlitWithCodes = QStringLiteral("41 01 03 07 65 04 \r\r>");
        // A good stored-codes answer for the rows where 07 fails. P0131 must not show there, which
        // proves that nothing is displayed before the last answer is in.
        const QString storedCode = QStringLiteral("43 01 31 00 00 00 00 \r\r>");
        // Each of these replies to 03 stops the read before 07 is sent. The row name is the text
        // up to the first CR, so "7F 03 12 \r\r>" is named by its first line.
        for (const char* stored : {"?\r\r>", "NO DATA\r\r>", "7F 03 12 \r\r>", "STOPPED\r\r>", "ComPort Timeout"}) {
            QTest::newRow(qPrintable("stored codes: " + QString(stored).section(QLatin1Char('\r'), 0, 0)))
                << unlitWithCodes << QString(stored) << QString() << QStringList{"0101", "03"} << Lamp::AsBefore
                << QStringList{"P0420"} << QStringList{kNoAnswer};
        }
        // Here all three requests go out, yet the last read stays whole. A 7F refusal is not in
        // this list, because for 07 it is accepted.
        for (const char* pending : {"?\r\r>", "NO DATA\r\r>", "ComPort Timeout"}) {
            QTest::newRow(qPrintable("pending codes: " + QString(pending).section(QLatin1Char('\r'), 0, 0)))
                << unlitWithCodes << storedCode << QString(pending) << all << Lamp::AsBefore << QStringList{"P0420"}
                << QStringList{kNoAnswer};
        }
        QTest::newRow("no codes reported, pending: ?")
            << "41 01 80 07 65 04 \r\r>" << QString() << "?\r\r>" << statusAndPending << Lamp::AsBefore
            << QStringList{"P0420"} << QStringList{kNoAnswer};
        // The 43 headers are four bytes apart, which by itself brings a warning. Since 07 stays
        // silent, only the no-answer notice may appear, so the warning has to wait until the whole
        // read has succeeded.
        QTest::newRow("doubtful stored codes, pending unanswered: no warning")
            << "41 01 82 07 65 04 \r\r>" << "43 01 31 00 43 01 32 00 00 00 \r\r>" << kTimeout << all
            << Lamp::AsBefore << QStringList{"P0420"} << QStringList{kNoAnswer};

        // A car that does not answer is no clean car.
        for (const char* word : {"UNABLE TO CONNECT", "NO DATA", "CAN ERROR", "BUS INIT: ...ERROR", "BUS BUSY",
                                 "BUS ERROR", "DATA ERROR", "FB ERROR", "BUFFER FULL", "STOPPED", "?"}) {
            QTest::newRow(word) << QString(word) + "\r\r>" << QString() << QString() << statusOnly << Lamp::AsBefore
                                << QStringList{"P0420"} << QStringList{kNoAnswer};
        }
        QTest::newRow("protocol search that finds none")
            << "SEARCHING...\rUNABLE TO CONNECT\r\r>" << QString() << QString() << statusOnly << Lamp::AsBefore
            << QStringList{"P0420"} << QStringList{kNoAnswer};
        QTest::newRow("silent adapter") << kTimeout << QString() << QString() << statusOnly << Lamp::AsBefore
                                        << QStringList{"P0420"} << QStringList{kNoAnswer};
    }

    void read()
    {
        QFETCH(QString, status);
        QFETCH(QString, stored);
        QFETCH(QString, pending);
        QFETCH(QStringList, commands);
        QFETCH(Lamp, shownLamp);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, shownBoxes);
        // A new program for each row, so no lamp, list or recorded box carries over from the row
        // before.
        ConnectedRig rig;
        script(rig.adapter, "0101", status);
        script(rig.adapter, "03", stored);
        script(rig.adapter, "07", pending);
        TroubleCodePage& page = *rig.app->window.troubleCodes;
        // Puts marks on the page before the press: a failed read must leave them, a successful one
        // must replace them, even with an empty list.
        lastRead(page);

        page.btnReadDTC->click();

        QCOMPARE(rig.sent(), commands);
        QCOMPARE(items(page), listed);
        QCOMPARE(lamp(page), shownLamp);
        QCOMPARE(boxes(rig.boxes), shownBoxes);
        QVERIFY(page.btnReadDTC->isEnabled());
        // A read that lists codes selects the first; an empty list has no current row, which Qt
        // reports as -1. After a failed read the old P0420 is still selected.
        QCOMPARE(page.lstDTC->currentRow(), listed.isEmpty() ? -1 : 0);
        // Three outcomes: a failed read keeps the old text, an empty list clears it, and a listed
        // code shows its description.
        const QString described = shownLamp == Lamp::AsBefore ? "old text" : listed.isEmpty() ? "" : kNotFound;
        QCOMPARE(page.txtDTC->toPlainText(), described);
    }

    // A press on a connected link whose port then fails: the link tells of the lost
    // connection itself, exactly once, and the press stops there with nothing of its
    // read shown.
    void failedPortEndsTheRead_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::addColumn<int>("failsAt");  // the request that meets the failed port
        QTest::addColumn<QStringList>("sent");
        // The requests of a full read in order. The first failsAt entries are expected, the one
        // that meets the failed port included.
        const QStringList read{"←0101", "←03", "←07"};
        QTest::newRow("read: lamp request") << false << 1 << read.mid(0, 1);
        QTest::newRow("read: stored codes") << false << 2 << read.mid(0, 2);
        QTest::newRow("read: pending codes") << false << 3 << read;
        // A clear sends 04 and then runs the same read, so its failure points run from 1 to 4.
        const QStringList clearAndRead = QStringList{"←04"} + read;
        QTest::newRow("clear") << true << 1 << clearAndRead.mid(0, 1);
        QTest::newRow("clear, then its lamp request") << true << 2 << clearAndRead.mid(0, 2);
        QTest::newRow("clear, then its stored codes") << true << 3 << clearAndRead.mid(0, 3);
        QTest::newRow("clear, then its pending codes") << true << 4 << clearAndRead;
    }

    void failedPortEndsTheRead()
    {
        QFETCH(bool, clear);
        QFETCH(int, failsAt);
        QFETCH(QStringList, sent);
        ConnectedRig rig;
        script(rig.adapter, "04", "44 \r\r>");
        // The status byte 01 counts one stored code. With 00 the read would skip 03, and the later
        // failure points would fall on other requests.
        script(rig.adapter, "0101", "41 01 01 07 65 04 \r\r>");
        script(rig.adapter, "03", "43 01 31 00 00 00 00 \r\r>");
        script(rig.adapter, "07", kNoCodes07);
        TroubleCodePage& page = *rig.app->window.troubleCodes;
        lastRead(page);
        // For the first request the port fails before the click. Otherwise it fails during the
        // wait for the request before: failsAt 3 on a read hangs up while 03 is awaited, so that
        // 07 meets the failed port.
        if (failsAt == 1)
            rig.adapter.hangUp();
        else
            rig.duringPump(failsAt - 1, [&] { rig.adapter.hangUp(); });

        (clear ? page.btnClearDTC : page.btnReadDTC)->click();

        QCOMPARE(rig.requests(), sent);
        QCOMPARE(lamp(page), Lamp::AsBefore);
        QCOMPARE(items(page), QStringList{"P0420"});
        QCOMPARE(page.txtDTC->toPlainText(), QStringLiteral("old text"));
        // When 04 itself meets the failed port, the lost-link notice stands alone; the warning
        // that the codes were not cleared must not be added.
        QCOMPARE(boxes(rig.boxes), clear ? QStringList({kClearQuestion, kLinkLost}) : QStringList{kLinkLost});
        QVERIFY(!rig.connected());
        QVERIFY(page.btnReadDTC->isEnabled());
    }

    // Without a connected link every press tells why nothing happens, not only the
    // first after the link was lost, and sends nothing.
    void pressesOnADeadLinkEachTellOnce_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("first start, no port opened") << "start";
        QTest::newRow("link lost during a read") << "hang-up";
        QTest::newRow("port changed") << "port change";
    }

    void pressesOnADeadLinkEachTellOnce()
    {
        QFETCH(QString, before);
        // Needs the plain rig, since ConnectedRig connects in its constructor.
        if (before == "start") {
            AppRig rig;
            verifyEachPressTellsOnce(rig);
            return;
        }
        ConnectedRig rig;
        QVERIFY(rig.connected());
        if (before == "hang-up") {
            script(rig.adapter, "0101", "41 01 01 07 65 04 \r\r>");
            // The adapter hangs up during the wait for 0101. Its answer counts one code, so 03
            // follows and meets the failed port, which brings the single notice checked below.
            rig.duringNextPump([&] { rig.adapter.hangUp(); });
            rig.app->window.troubleCodes->btnReadDTC->click();
            QCOMPARE(boxes(rig.boxes), QStringList{kLinkLost});
        } else {
            // Choosing another port drops the link without a box; the presses that follow have to
            // tell of it.
            rig.app->window.comm->Option1[1]->click();
            QVERIFY(rig.boxes.shown().isEmpty());
        }
        QVERIFY(!rig.connected());
        verifyEachPressTellsOnce(rig);
    }

    void doubtfulReplyWarnsBeforeListing()
    {
        ConnectedRig rig;
        script(rig.adapter, "0101", "41 01 82 07 65 04 \r\r>");
        // The second 43 comes four bytes after the first, too early for a new seven-byte answer.
        // The first header yields 01 31, 00 43 and 01 32, the second 01 32 and 00 00, and its
        // third pair runs out of bytes.
        script(rig.adapter, "03", "43 01 31 00 43 01 32 00 00 00 \r\r>");
        script(rig.adapter, "07", kNoCodes07);
        TroubleCodePage& page = *rig.app->window.troubleCodes;
        // Starts at -1 so that a warning that was never shown cannot pass for one shown over an
        // empty list.
        int listedWhenWarned = -1;
        rig.boxes.onShow([&](const MessageBoxRecorder::Shown&) { listedWhenWarned = page.lstDTC->count(); });

        page.btnReadDTC->click();

        QCOMPARE(rig.boxes.shown().size(), 1);
        QCOMPARE(rig.boxes.shown()[0].kind, MsgKind::Warning);
        QVERIFY(rig.boxes.shown()[0].text.startsWith("データ読み込み時に通信エラーが発生した可能性があります。\r\n"));
        QVERIFY(rig.boxes.shown()[0].text.contains(VANTORQ_CONTACT_ADDRESS));
        QCOMPARE(listedWhenWarned, 0);
        // Pairs run across the second header, and the one past the end is not listed.
        QCOMPARE(items(page), QStringList({"P0131", "P0043", "P0132", "P0132"}));
    }

    void readInsideARead()
    {
        ConnectedRig rig;
        script(rig.adapter, "0101", "41 01 81 07 65 04 \r\r>");
        script(rig.adapter, "03", "43 01 31 00 00 00 00 \r\r>");
        script(rig.adapter, "07", "47 01 32 00 00 00 00 \r\r>");
        TroubleCodePage& page = *rig.app->window.troubleCodes;
        // The click lands while the outer read waits on "03", and the car's stored code
        // has changed by then.
        QStringList innerItems;
        // Runs inside the outer click, at its second wait. The items are copied here because the
        // outer read replaces the list when it ends.
        rig.duringPump(2, [&] {
            script(rig.adapter, "03", "43 01 33 00 00 00 00 \r\r>");
            page.btnReadDTC->click();
            innerItems = items(page);
        });

        page.btnReadDTC->click();

        // The outer read sends 0101 and 03, the inner one runs through all three of its requests,
        // and then the outer one goes on with 07.
        QCOMPARE(rig.sent(), QStringList({"0101", "03", "0101", "03", "07", "07"}));
        QCOMPARE(innerItems, QStringList({"P0133", "P0132*"}));
        // Each read shows its own answers whole, and the outer one ends last.
        QCOMPARE(items(page), QStringList({"P0131", "P0132*"}));
        QCOMPARE(page.lstDTC->currentRow(), 0);
        const QStringList traffic = rig.traffic();
        QCOMPARE(traffic.mid(0, 3), QStringList({"←0101", "41 01 81 07 65 04 \r\r>", "←03"}));
        QCOMPARE(traffic[3], QStringLiteral("←0101"));
        // Records 3 to 8 are the inner read's three requests and answers, so the outer answer to
        // 03 comes at index 9. It still carries 01 31, as scripted when it was asked for.
        QCOMPARE(traffic[9], QStringLiteral("43 01 31 00 00 00 00 \r\r>"));
    }

    void clear_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<QString>("cleared");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("shownBoxes");
        // The lamp answer after the clear counts no stored codes, so the read that follows leaves
        // 03 out.
        const QStringList clearAndRead{"04", "0101", "07"};
        QTest::newRow("Yes, cleared") << MsgAnswer::Yes << "44 \r\r>" << clearAndRead << QStringList{kClearQuestion};
        QTest::newRow("Yes, cleared by two units")
            << MsgAnswer::Yes << "SEARCHING...\r44 \r44 \r\r>" << clearAndRead << QStringList{kClearQuestion};
        // A clear that fails still leads to the read, so the page shows what the car holds after
        // the attempt.
        QTest::newRow("Yes, answered ?")
            << MsgAnswer::Yes << "?\r\r>" << clearAndRead << QStringList{kClearQuestion, kNotCleared};
        QTest::newRow("Yes, refused")
            << MsgAnswer::Yes << "7F 04 22 \r\r>" << clearAndRead << QStringList{kClearQuestion, kNotCleared};
        QTest::newRow("Yes, not answered")
            << MsgAnswer::Yes << kTimeout << clearAndRead << QStringList{kClearQuestion, kNotCleared};
        QTest::newRow("No") << MsgAnswer::No << "44 \r\r>" << QStringList{} << QStringList{kClearQuestion};
    }

    void clear()
    {
        QFETCH(MsgAnswer, answer);
        QFETCH(QString, cleared);
        QFETCH(QStringList, commands);
        QFETCH(QStringList, shownBoxes);
        ConnectedRig rig;
        script(rig.adapter, "04", cleared);
        script(rig.adapter, "0101", "41 01 00 07 65 04 \r\r>");
        script(rig.adapter, "07", "47 01 31 00 00 00 00 \r\r>");
        // Answers the first box, which is the question; a warning that follows is not covered by
        // it.
        rig.boxes.answerNext(answer);
        // Copies what had been sent at the moment of the warning. Just 04 there means the user is
        // told before the read begins.
        QStringList sentWhenWarned;
        rig.boxes.onShow([&](const MessageBoxRecorder::Shown& box) {
            if (box.kind == MsgKind::Warning)
                sentWhenWarned = rig.sent();
        });

        rig.app->window.troubleCodes->btnClearDTC->click();

        QCOMPARE(boxes(rig.boxes), shownBoxes);
        QCOMPARE(rig.sent(), commands);
        if (shownBoxes.contains(kNotCleared))
            QCOMPARE(sentWhenWarned, QStringList{"04"});
        // The read after the clear lists what the car still holds.
        QCOMPARE(items(*rig.app->window.troubleCodes), answer == MsgAnswer::Yes ? QStringList{"P0131*"} : QStringList{});
    }
};

// Supplies a main() with the application object that widgets need. The moc output is included
// because the test class is declared in a .cpp file.
QTEST_MAIN(ReadCodesTest)
#include "test_read_codes.moc"
