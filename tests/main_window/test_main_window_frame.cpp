// The window frame: every control in its place with its caption and first state.
#include "adapter_link/ui/CommSettingsPage.h"
#include "live_data/ui/DataSettingsPage.h"
#include "live_data/ui/LiveDataPage.h"
#include "trouble_codes/ui/TroubleCodePage.h"
#include <QPushButton>
#include <QRadioButton>
#include "main_window/ui/frmMain.h"
#include "platform/core/MSComm.h"
#include "platform/ui/Twips.h"
#include "support/FakeAdapter.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

namespace {
// Finds the text by the kind of widget. A kind not listed here gives an empty string, which is
// what the table expects of controls without a caption.
QString captionOf(QWidget* widget)
{
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return box->title();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    return QString();
}
}

class MainWindowFrameTest : public QObject {
    Q_OBJECT
    MSComm m_port;
    frmMain* m_window = nullptr;
    // Counts the calls of the function given to the window for ending the process. It only counts,
    // so the test lives on after the window closes.
    int m_ended = 0;

private slots:
    // Every test and every data row gets a new window in its first state, and cleanup deletes it.
    // The port object is shared by all of them.
    void init()
    {
        m_ended = 0;
        m_window = new frmMain(m_port, [this] { ++m_ended; });
    }
    void cleanup() { delete m_window; }

    void windowFrame()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Vantorq"));
        QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(m_window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(m_window->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(m_window->centralWidget()->size(), QSize(793, 439));
        QVERIFY(!m_window->windowIcon().isNull());
        // value(0) gives an invalid size for an empty list, so a missing picture fails the
        // comparison instead of reading past the end.
        QCOMPARE(m_window->windowIcon().availableSizes().value(0), QSize(48, 48));
        m_window->show();
        // The window is shown first because the layout applies its fixed size when it is
        // activated. Equal minimum and maximum sizes then mean that the user cannot resize it.
        QCOMPARE(m_window->layout()->sizeConstraint(), QLayout::SetFixedSize);
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    }

    void tabs()
    {
        const QStringList captions = {"リアルタイムデータ", "チェックエンジンランプ", "チャート",
                                      "データ処理設定", "通信設定"};
        // Checked before the loop, so that an extra tab is noticed too.
        QCOMPARE(m_window->SSTab1->count(), captions.size());
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(m_window->SSTab1->tabText(i), captions[i]);
        QCOMPARE(m_window->tab(), 0);
        QCOMPARE(m_window->SSTab1->geometry(), QRect(0, 0, 793, 433));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Positions are in twips, 1440 to the inch, and relative to the parent widget, as
        // geometry() reports them.
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<bool>("hidden");
        // The name serves both as the row's title and as the object name to look up. Controls
        // count as shown unless the last argument says otherwise.
        auto row = [](const char* name, const char* caption, int l, int t, int w, int h, bool hidden = false) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption) << QRect(l, t, w, h)
                                << hidden;
        };
        // Tab 0
        row("FrameItem(0)", "0", 780, 120, 3615, 830);
        // The three frames checked fit a grid filled downwards, seven to a column, with steps of
        // 3720 across and 840 down. Number 8 is column 1, row 1: 780 + 3720 = 4500 and 120 + 840 =
        // 960. Number 19 is column 2, row 5: 8220 and 4320.
        row("FrameItem(8)", "8", 4500, 960, 3615, 830);
        row("FrameItem(19)", "19", 8220, 4320, 3615, 830);
        row("ProgressBar1(5)", "", 240, 240, 3135, 255);
        // Shares its corner with the progress bar above but starts hidden.
        row("lblDataSupp(5)", "", 240, 240, 3255, 255, true);
        row("lblData(5)", "Data", 240, 540, 3135, 255);
        row("lblKoko(5)", "ここに移動", 1200, 600, 1215, 255, true);
        row("optStart(0)", "スタート", 8340, 5220, 1440, 300);
        row("optStart(1)", "ストップ", 9900, 5220, 1440, 300);
        row("Label1", "更新頻度", 8340, 5640, 1080, 255);
        row("Label2", "0", 9420, 5640, 900, 255);
        row("Label3", "回／秒", 10440, 5640, 900, 255);
        row("picConnect", "", 4387, 2575, 3840, 960, true);
        // Tab 1
        row("btnReadDTC", "DTC読み込み", 900, 240, 1335, 375);
        row("btnClearDTC", "DTCをクリア", 2340, 240, 1335, 375);
        // Both pictures have the same rectangle and neither is hidden, so they lie on top of each
        // other.
        row("Picture1(0)", "", 1020, 840, 880, 615);
        row("Picture1(1)", "", 1020, 840, 880, 615);
        row("Label4", "DTCリスト", 1020, 1680, 1575, 255);
        row("lstDTC", "", 1080, 1920, 2055, 3660);
        row("Label5", "* がついているものは　　　ペンディングDTCです", 1020, 5610, 1935, 495);
        row("Label6", "選択されたDTCに関する説明", 3300, 1680, 3135, 255);
        row("txtDTC", "", 3300, 1920, 8175, 3855);
        row("Label9", "自動車メーカー指定", 6960, 1480, 1695, 255);
        row("cboMake", "汎用", 8640, 1440, 2775, 300);
        row("File1", "", 4680, 360, 2055, 810);
        // Tab 2
        row("Frame6", "", 720, 120, 10935, 3855);
        // Far wider than the 10935 twips of Frame6, so this row checks the widget's full size, not
        // the part that can be seen.
        row("Picture2", "", 0, 120, 200000, 3255);
        row("Command2", "←", 4800, 3480, 495, 255);
        row("Command3", "→", 5400, 3480, 495, 255);
        row("Frame7", "凡例", 1320, 4080, 9735, 2175);
        row("lblHanrei(0)", "   -", 120, 240, 2055, 375);
        row("lblHanrei(19)", "   -", 7320, 1680, 2055, 375);
        // Tab 3
        row("Frame4", "センサーデータ取得設定", 840, 120, 10815, 4800);
        row("Command5", "設定反映", 8640, 4170, 1935, 450);
        row("Frame5", "ログの保存", 840, 5040, 10815, 1215);
        row("chkLog", "ライブデータ取得中は以下の場所にログを保存する", 1320, 240, 5895, 255);
        row("Label7", "保存場所", 240, 720, 855, 255);
        row("Text1", "", 1320, 720, 8295, 270);
        row("Command1", "参照", 9840, 720, 735, 255);
        // Tab 4
        row("Frame3", "通信設定", 120, 120, 2520, 5880);
        row("Frame1", "COMポート", 120, 300, 2280, 2820);
        row("Option1(0)", "COM1", 240, 300, 1800, 285);
        // Indexes count from 0 and ports from 1, so index 7 is COM8. Buttons are 300 twips apart:
        // 300 + 7 * 300 = 2400.
        row("Option1(7)", "COM8", 240, 2400, 1800, 285);
        row("Frame2", "通信速度", 120, 3240, 2280, 1620);
        row("Option2(0)", "9600 bps", 240, 300, 1800, 285);
        row("Option2(3)", "230400 bps", 240, 1200, 1800, 285);
        row("btnReConnect", "接続", 120, 5040, 2280, 600);
        row("Label8", "通信ログ　（→ はPCからデバイスへの送信です）", 2880, 120, 8775, 255);
        row("List1", "", 2880, 420, 8775, 5580);
        row("Picture3", "", 5347, 2730, 3840, 960, true);
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        QFETCH(bool, hidden);
        // The search goes through all levels of children, so controls inside frames and tabs are
        // found by name alone. The check that follows stops the test before a null pointer is
        // used.
        auto* widget = m_window->findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(captionOf(widget), caption);
        // Position and size are converted one by one, so each is rounded by itself. Converting the
        // right and bottom edges instead could differ by a pixel.
        const QRect pixels(Twips::toPixels(twips.x()), Twips::toPixels(twips.y()), Twips::toPixels(twips.width()),
                           Twips::toPixels(twips.height()));
        QCOMPARE(widget->geometry(), pixels);
        // isHidden tells whether the control itself was hidden. isVisible would be false for every
        // control here, as the window is not shown in this test.
        QCOMPARE(widget->isHidden(), hidden);
    }

    void designState()
    {
        // Of the two buttons the one captioned ストップ is chosen, so the window starts out stopped.
        QVERIFY(m_window->liveData->optStart[1]->isChecked());
        QVERIFY(m_window->comm->Option1[0]->isChecked());
        QVERIFY(m_window->comm->Option2[0]->isChecked());
        // The button that applies the settings is disabled at first.
        QVERIFY(!m_window->dataSettings->Command5->isEnabled());
        QVERIFY(!m_window->troubleCodes->Picture1[0]->isHidden() && !m_window->troubleCodes->Picture1[1]->isHidden());
    }

    void imagesAndStores()
    {
        // The two banners, one on the live data page and one on the communication page, have the
        // same size.
        QCOMPARE(m_window->liveData->picConnect->pixmap().size(), QSize(256, 64));
        QCOMPARE(m_window->comm->Picture3->pixmap().size(), QSize(256, 64));
        QCOMPARE(m_window->troubleCodes->Picture1[0]->pixmap().size(), QSize(58, 39));
        QCOMPARE(m_window->troubleCodes->Picture1[1]->pixmap().size(), QSize(55, 37));
        // Both stores lie below the client area, where nobody sees them.
        QVERIFY(m_window->picConnecting->y() >= m_window->centralWidget()->height());
        QVERIFY(m_window->picConnected->y() >= m_window->centralWidget()->height());
        // The connecting banner is yellow, the connected one green.
        QCOMPARE(m_window->picConnecting->pixmap().toImage().pixelColor(5, 5), QColor(255, 255, 0));
        // One pixel near the corner is enough to tell the two banners apart.
        QCOMPARE(m_window->picConnected->pixmap().toImage().pixelColor(5, 5), QColor(0, 192, 0));
    }

    void menus()
    {
        const auto top = m_window->menuBar()->actions();
        QCOMPARE(top.size(), 2);
        // The letter after "&" is the key that opens the menu from the keyboard; it belongs to the
        // text and has to match too.
        QCOMPARE(top[0]->text(), QStringLiteral("ELM327の初期化(&O)"));
        QCOMPARE(top[1]->text(), QStringLiteral("ヘルプ(&H)"));
        const auto init = m_window->MInit->actions();
        QCOMPARE(init.size(), 1);
        // Compares the action itself, so the item in the menu is the very one the window offers as
        // Melmauto.
        QCOMPARE(init[0], m_window->Melmauto);
        QCOMPARE(m_window->Melmauto->text(), QStringLiteral("接続時にELM327のプロトコルを自動検出に設定(&P)"));
        QVERIFY(m_window->Melmauto->isCheckable() && m_window->Melmauto->isChecked());
        const auto help = m_window->MHelo->actions();
        QCOMPARE(help.size(), 3);
        QCOMPARE(help[0]->text(), QStringLiteral("目次とキーワード(&C)"));
        QVERIFY(help[1]->isSeparator());
        QCOMPARE(help[2]->text(), QStringLiteral("バージョン情報(&A)"));
        // Both menus are checked in one loop, the separator included: no item may have a shortcut
        // key.
        for (auto* action : init + help)
            QVERIFY(action->shortcut().isEmpty());
    }

    void timers_data()
    {
        QTest::addColumn<QString>("name");
        // Intervals are in milliseconds.
        QTest::addColumn<int>("interval");
        QTest::newRow("timAquire") << "timAquire" << 5;
        QTest::newRow("timPicture") << "timPicture" << 1000;
        QTest::newRow("timConnected") << "timConnected" << 1000;
    }

    void timers()
    {
        QFETCH(QString, name);
        QFETCH(int, interval);
        auto* timer = m_window->findChild<QTimer*>(name);
        QVERIFY(timer);
        QCOMPARE(timer->interval(), interval);
        // The interval is set in advance, but no timer may run in a window that was only created.
        QVERIFY(!timer->isActive());
    }

    void closeReleasesThePortAndEndsTheProcess()
    {
        FakeAdapter adapter;
        adapter.pointComPort(1);
        // The port has to be open before the window closes, or the last check would pass without
        // the close having done anything. The value 0 means that opening worked.
        QCOMPARE(m_port.setPortOpen(true), 0);
        m_window->show();
        QVERIFY(m_window->close());
        // Exactly one call: ending twice would fail as surely as not ending at all.
        QCOMPARE(m_ended, 1);
        QVERIFY(!m_port.portOpen());
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(MainWindowFrameTest)
#include "test_main_window_frame.moc"
