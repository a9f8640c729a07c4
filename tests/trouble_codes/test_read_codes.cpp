// Reading and clearing trouble codes on the window, through the fake adapter.
#include "support/AppRig.h"
#include "trouble_codes/ui/TroubleCodePage.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {
QStringList items(const TroubleCodePage& page)
{
    QStringList result;
    for (int row = 0; row < page.lstDTC->count(); ++row)
        result << page.lstDTC->item(row)->text();
    return result;
}

void script(FakeAdapter& adapter, const QString& command, const QString& reply)
{
    if (!reply.isNull())
        adapter.setReply(command, {{0, reply.toLatin1()}});
}

const QString kNoCodes03 = QStringLiteral("43 00 00 00 00 00 00 \r\r>");
const QString kNoCodes07 = QStringLiteral("47 00 00 00 00 00 00 \r\r>");
}

class ReadCodesTest : public QObject {
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<bool>("lampOn");
        QTest::addColumn<QStringList>("listed");
        const QStringList all{"0101", "03", "07"};
        const QStringList statusAndPending{"0101", "07"};
        const QStringList statusOnly{"0101"};

        QTest::newRow("one line, lamp on, 3 codes")
            << "41 01 83 07 65 04 \r\r>" << "43 01 31 00 00 00 00 \r\r>" << "47 01 31 00 00 00 00 \r\r>" << all
            << true << QStringList{"P0131", "P0131*"};
        QTest::newRow("0x80: lamp on, no stored code")
            << "41 01 80 07 65 04 \r\r>" << QString() << kNoCodes07 << statusAndPending << true << QStringList{};
        QTest::newRow("0x03: lamp off, 3 codes")
            << "41 01 03 07 65 04 \r\r>" << "43 01 31 01 32 01 33 \r\r>" << kNoCodes07 << all << false
            << QStringList{"P0131", "P0132", "P0133"};
        QTest::newRow("two lines, the second lights the lamp")
            << "41 01 00 07 65 04 \r41 01 81 07 65 04 \r\r>" << "43 01 31 00 00 00 00 \r\r>" << kNoCodes07 << all
            << true << QStringList{"P0131"};
        QTest::newRow("echo line first: unreadable")
            << "0101\r41 01 83 07 65 04 \r\r>" << QString() << QString() << statusOnly << false << QStringList{};
        QTest::newRow("two headers seven apart")
            << "41 01 82 07 65 04 \r\r>" << "43 01 31 00 00 00 00 43 01 32 00 00 00 00 \r\r>" << kNoCodes07 << all
            << true << QStringList{"P0131", "P0132"};
        QTest::newRow("mended letters")
            << "41 01 84 07 65 04 \r\r>" << "43 41 23 9A 12 DA 12 \r\r>" << kNoCodes07
            << all << true << QStringList{"C0123", "B1A12", "U1A12"};
        QTest::newRow("CAN single frame")
            << "41 01 81 07 65 04 \r\r>" << "43 01 01 31 \r\r>" << "47 00 \r\r>" << all << true
            << QStringList{"P0131"};
        QTest::newRow("CAN multi-frame")
            << "41 01 84 07 65 04 \r\r>" << "00A\r0: 43 04 01 31 01 32\r1: 01 33 01 34 00 00 00\r\r>"
            << "47 01 03 00 \r\r>" << all << true << QStringList{"P0131", "P0132", "P0133", "P0134", "P0300*"};
        QTest::newRow("CAN, two control units")
            << "41 01 83 07 65 04 \r\r>" << "43 01 01 31 \r43 02 01 32 01 33 \r\r>" << kNoCodes07 << all << true
            << QStringList{"P0131", "P0132", "P0133"};
        QTest::newRow("pending only: 07 still sent")
            << "41 01 00 07 65 04 \r\r>" << QString() << "47 01 01 31 \r\r>" << statusAndPending << false
            << QStringList{"P0131*"};
    }

    void read()
    {
        QFETCH(QString, status);
        QFETCH(QString, stored);
        QFETCH(QString, pending);
        QFETCH(QStringList, commands);
        QFETCH(bool, lampOn);
        QFETCH(QStringList, listed);
        AppRig rig;
        rig.openPort();
        script(rig.adapter, "0101", status);
        script(rig.adapter, "03", stored);
        script(rig.adapter, "07", pending);
        TroubleCodePage& page = *rig.app->window.troubleCodes;
        page.lstDTC->addItem("from the last read");
        page.txtDTC->setPlainText("old text");

        page.btnReadDTC->click();

        QCOMPARE(rig.adapter.commands(), commands);
        QCOMPARE(items(page), listed);
        QCOMPARE(!page.Picture1[0]->isHidden(), lampOn);
        QCOMPARE(!page.Picture1[1]->isHidden(), !lampOn);
        QVERIFY(page.btnReadDTC->isEnabled());
        QVERIFY(rig.boxes.shown().isEmpty());
        QCOMPARE(page.lstDTC->currentRow(), listed.isEmpty() ? -1 : 0);
        if (listed.isEmpty())
            QCOMPARE(page.txtDTC->toPlainText(), QString());
    }

    void timedOutStatusShowsTheUnlitLamp()
    {
        AppRig rig;
        rig.openPort();
        rig.adapter.setSilent(true);
        TroubleCodePage& page = *rig.app->window.troubleCodes;
        page.btnReadDTC->click();
        QCOMPARE(rig.adapter.commands(), QStringList{"0101"});
        QVERIFY(page.Picture1[0]->isHidden() && !page.Picture1[1]->isHidden());
        QCOMPARE(page.lstDTC->count(), 0);
    }

    void doubtfulReplyWarnsBeforeListing()
    {
        AppRig rig;
        rig.openPort();
        script(rig.adapter, "0101", "41 01 82 07 65 04 \r\r>");
        script(rig.adapter, "03", "43 01 31 00 43 01 32 00 00 00 \r\r>");
        script(rig.adapter, "07", kNoCodes07);
        TroubleCodePage& page = *rig.app->window.troubleCodes;
        int listedWhenWarned = -1;
        rig.boxes.onShow([&](const MessageBoxRecorder::Shown&) { listedWhenWarned = page.lstDTC->count(); });

        page.btnReadDTC->click();

        QCOMPARE(rig.boxes.shown().size(), 1);
        QCOMPARE(rig.boxes.shown()[0].kind, MsgKind::Warning);
        QVERIFY(rig.boxes.shown()[0].text.startsWith("データ読み込み時に通信エラーが発生した可能性があります。\r\n"));
        QVERIFY(rig.boxes.shown()[0].text.contains(VANTORQ_CONTACT_ADDRESS));
        QCOMPARE(listedWhenWarned, 0);
        QVERIFY(page.lstDTC->count() > 0);
    }

    void readInsideARead()
    {
        AppRig rig;
        rig.openPort();
        script(rig.adapter, "0101", "41 01 81 07 65 04 \r\r>");
        script(rig.adapter, "03", "43 01 31 00 00 00 00 \r\r>");
        script(rig.adapter, "07", "47 01 32 00 00 00 00 \r\r>");
        TroubleCodePage& page = *rig.app->window.troubleCodes;
        // The click lands while the outer read waits on "03".
        rig.duringNextPump([&] { rig.duringNextPump([&] { page.btnReadDTC->click(); }); });

        page.btnReadDTC->click();

        QCOMPARE(rig.adapter.commands(), QStringList({"0101", "03", "0101", "03", "07", "07"}));
        QCOMPARE(items(page), QStringList({"P0131", "P0132*", "P0131", "P0132*"}));
        const QStringList traffic = rig.trafficList();
        QCOMPARE(traffic.mid(0, 3), QStringList({"←0101", "41 01 81 07 65 04 \r\r>", "←03"}));
        QCOMPARE(traffic[3], QStringLiteral("←0101"));
        QCOMPARE(traffic[9], QStringLiteral("43 01 31 00 00 00 00 \r\r>"));
    }

    void clear_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("Yes") << MsgAnswer::Yes << QStringList{"04", "0101", "07"};
        QTest::newRow("No") << MsgAnswer::No << QStringList{};
    }

    void clear()
    {
        QFETCH(MsgAnswer, answer);
        QFETCH(QStringList, commands);
        AppRig rig;
        rig.openPort();
        script(rig.adapter, "04", "44 \r\r>");
        script(rig.adapter, "0101", "41 01 00 07 65 04 \r\r>");
        script(rig.adapter, "07", kNoCodes07);
        rig.boxes.answerNext(answer);
        rig.app->window.troubleCodes->btnClearDTC->click();
        QCOMPARE(rig.boxes.shown().size(), 1);
        QCOMPARE(rig.boxes.shown()[0].kind, MsgKind::Question);
        QCOMPARE(rig.boxes.shown()[0].text,
                 QStringLiteral("ECUに記録されているDTCコードを消去します。　よろしいですか？"));
        QCOMPARE(rig.adapter.commands(), commands);
    }
};

QTEST_MAIN(ReadCodesTest)
#include "test_read_codes.moc"
