// The gauge panels: their first state, clearing, and moving them by drag and drop.
#include "live_data/core/PanelArrangement.h"
#include "live_data/ui/GaugeBar.h"
#include "live_data/ui/GaugePanels.h"
#include "live_data/ui/LiveDataPage.h"
#include "live_data/ui/PanelFrame.h"
#include "platform/ui/Twips.h"

#include <QMouseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

namespace {
// Entry n of the result is the slot that panel n sits in, not the panel found in slot n; the
// expected lists in movePanel_data read the same way.
QList<int> slotList(const PanelArrangement& arrangement)
{
    QList<int> result;
    for (int panel = 0; panel < PanelArrangement::kPanels; ++panel)
        result << arrangement.slotOf(panel);
    return result;
}

// The held mouse as the window system delivers it: every event to the frame that was
// pressed, which holds the mouse until the button comes up.
void mouse(PanelFrame* pressed, QEvent::Type type, QWidget* over, const QPoint& at)
{
    // Going through screen coordinates lets the point lie over one panel while the event goes to
    // another; its local position may then fall outside the pressed frame.
    const QPointF global = over->mapToGlobal(QPointF(at));
    // Qt's buttons() holds what is still down after the event, so a release reports none, while a
    // move has no button of its own but still reports the left one as held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pressed->mapFromGlobal(global), global,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    // sendEvent returns only after the frame has handled the event, so a test can check the
    // outcome on its next line.
    QCoreApplication::sendEvent(pressed, &event);
}

// The panel page on screen, every panel in the place of its own number.
struct ShownPanels {
    // Members are built in the order declared, and panels is constructed from page, so page has to
    // stay first.
    LiveDataPage page;
    GaugePanels panels{page};
    ShownPanels()
    {
        page.resize(800, 420);
        // isVisible() is true only when the parents are shown too, so without this the checks that
        // a hint is visible could not pass.
        page.show();
        panels.resetArrangement();
    }
};

// A point of the frame that no control inside it covers.
QPoint freePartOf(QWidget* frame)
{
    // Three pixels in from the bottom right corner, which leaves room for the tests to step one
    // pixel left and still be on the free part.
    return QPoint(frame->width() - 3, frame->height() - 3);
}
}

// Each test builds its own objects, so no arrangement or drag carries over from one to the next.
class GaugePanelsTest : public QObject {
    Q_OBJECT
private slots:
    void freshStart()
    {
        LiveDataPage page;
        GaugePanels panels(page);
        panels.resetArrangement();
        panels.ResetPanels();
        for (int n = 0; n < LiveDataPage::kPanelCount; ++n) {
            QCOMPARE(page.FrameItem[n]->pos(), QPoint(Twips::toPixels(PanelArrangement::designLeft(n)),
                                                      Twips::toPixels(PanelArrangement::designTop(n))));
            QCOMPARE(page.FrameItem[n]->title(), QString());
            // The page is never shown here, so the test asks for isHidden(), which tells whether
            // the widget itself was hidden, whatever its parents' state.
            QVERIFY(!page.ProgressBar1[n]->isHidden());
            QCOMPARE(GaugeBar::value(page.ProgressBar1[n]), 0.0f);
            QCOMPARE(GaugeBar::max(page.ProgressBar1[n]), 100.0f);
            QCOMPARE(page.ProgressBar1[n]->palette().color(QPalette::Highlight), QColor(0, 0, 255));
            QCOMPARE(page.lblData[n]->text(), QString());
            QVERIFY(page.lblDataSupp[n]->isHidden() && page.lblKoko[n]->isHidden());
        }
        QCOMPARE(panels.intDragMark, short(999));
    }

    // Gives panel 4 the look of a status panel, with the bar hidden and the text shown, so that
    // every value checked below differs from the cleared state beforehand.
    void resetClearsAStatusPanel()
    {
        LiveDataPage page;
        GaugePanels panels(page);
        // The range is widened first, as the value 200 lies above the 100 that a cleared bar has.
        GaugeBar::setMax(page.ProgressBar1[4], 255);
        GaugeBar::setValue(page.ProgressBar1[4], 200);
        page.ProgressBar1[4]->hide();
        page.lblDataSupp[4]->setText("System1:closed loop");
        page.lblDataSupp[4]->show();
        page.FrameItem[4]->setTitle("Fuel System 1,2 Status : 燃調システムの状態");
        panels.ResetPanels();
        QVERIFY(!page.ProgressBar1[4]->isHidden());
        QCOMPARE(GaugeBar::value(page.ProgressBar1[4]), 0.0f);
        QCOMPARE(GaugeBar::max(page.ProgressBar1[4]), 100.0f);
        QVERIFY(page.lblDataSupp[4]->isHidden());
        // Hiding the label is not enough: its old text must be gone too.
        QCOMPARE(page.lblDataSupp[4]->text(), QString());
        QCOMPARE(page.FrameItem[4]->title(), QString());
    }

    void movePanel_data()
    {
        QTest::addColumn<int>("src");
        QTest::addColumn<int>("dst");
        QTest::addColumn<QList<int>>("expected");
        // Panel 2 takes slot 5, and panels 3, 4 and 5 close the gap by moving down to slots 2, 3
        // and 4. The other way round, panel 5 takes slot 2 and panels 2, 3 and 4 move up to 3, 4
        // and 5.
        QList<int> twoToFive{0, 1, 5, 2, 3, 4};
        QList<int> fiveToTwo{0, 1, 3, 4, 5, 2};
        QList<int> zeroToNineteen{19};
        QList<int> self;
        // Panels beyond the two slots of a move keep their places.
        for (int n = 6; n < 20; ++n) {
            twoToFive << n;
            fiveToTwo << n;
        }
        // Panel 0 goes to the last slot, so all the others move down by one: panel 1 to slot 0,
        // panel 19 to slot 18.
        for (int n = 1; n < 20; ++n)
            zeroToNineteen << n - 1;
        for (int n = 0; n < 20; ++n)
            self << n;
        QTest::newRow("slot 2 onto slot 5") << 2 << 5 << twoToFive;
        QTest::newRow("slot 5 onto slot 2") << 5 << 2 << fiveToTwo;
        QTest::newRow("slot 0 onto slot 19") << 0 << 19 << zeroToNineteen;
        QTest::newRow("onto itself") << 7 << 7 << self;
    }

    void movePanel()
    {
        QFETCH(int, src);
        QFETCH(int, dst);
        QFETCH(QList<int>, expected);
        PanelArrangement arrangement;
        arrangement.MovePanel(src, dst);
        QCOMPARE(slotList(arrangement), expected);
    }

    void dragAndDropMovesPanelsAndHints()
    {
        ShownPanels shown;
        LiveDataPage& page = shown.page;
        GaugePanels& panels = shown.panels;
        PanelFrame* source = page.FrameItem[2];

        // Pressed on panel 2, moved over it, then over panel 5, and released there.
        mouse(source, QEvent::MouseButtonPress, source, freePartOf(source));
        QCOMPARE(panels.intDragged, short(2));
        QVERIFY(!page.lblKoko[2]->isVisible());
        mouse(source, QEvent::MouseMove, source, freePartOf(source) - QPoint(1, 0));
        QVERIFY(page.lblKoko[2]->isVisible());
        // Entering panel 5 must take away the hint of panel 2; the hint of panel 5 is checked only
        // after one more move inside it.
        mouse(source, QEvent::MouseMove, page.FrameItem[5], freePartOf(page.FrameItem[5]));
        QVERIFY(!page.lblKoko[2]->isVisible());
        mouse(source, QEvent::MouseMove, page.FrameItem[5], freePartOf(page.FrameItem[5]) - QPoint(1, 0));
        QVERIFY(page.lblKoko[5]->isVisible());
        mouse(source, QEvent::MouseButtonRelease, page.FrameItem[5], freePartOf(page.FrameItem[5]));

        QCOMPARE(panels.arrangement().slotOf(2), 5);
        // Panel 5 made room by moving to slot 4, as in the row "slot 2 onto slot 5" above.
        QCOMPARE(panels.arrangement().slotOf(5), 4);
        for (int n = 0; n < 20; ++n) {
            const int slot = panels.arrangement().slotOf(n);
            // The place follows from the slot the panel now has, not from its own number.
            QCOMPARE(page.FrameItem[n]->pos(), QPoint(Twips::toPixels(PanelArrangement::arrangedLeft(slot)),
                                                      Twips::toPixels(PanelArrangement::arrangedTop(slot))));
            QVERIFY(!page.lblKoko[n]->isVisible());
        }
        QCOMPARE(panels.intDragMark, short(999));
    }

    void dropOnAControlInsideAPanelIsNoDrop()
    {
        ShownPanels shown;
        LiveDataPage& page = shown.page;
        GaugePanels& panels = shown.panels;
        PanelFrame* source = page.FrameItem[0];
        // geometry() is in the coordinates of the bar's parent, and mouse() below takes the point
        // as one of frame 3.
        const QPoint onBar = page.ProgressBar1[3]->geometry().center();
        mouse(source, QEvent::MouseButtonPress, source, freePartOf(source));
        mouse(source, QEvent::MouseMove, page.FrameItem[3], onBar);
        QVERIFY(!page.lblKoko[3]->isVisible());
        mouse(source, QEvent::MouseButtonRelease, page.FrameItem[3], onBar);
        QCOMPARE(panels.arrangement().slotOf(0), 0);
        QCOMPARE(page.FrameItem[0]->pos(), QPoint(Twips::toPixels(780), Twips::toPixels(120)));
        for (QLabel* hint : page.lblKoko)
            QVERIFY(!hint->isVisible());
        QCOMPARE(panels.intDragMark, short(999));
    }

    void pressOnAControlStartsNoDrag()
    {
        ShownPanels shown;
        LiveDataPage& page = shown.page;
        GaugePanels& panels = shown.panels;
        // Sent to the label itself. A plain QLabel leaves a press unhandled and Qt then offers it
        // to the parent, so the press must not count as one on the frame's free part.
        QTest::mousePress(page.lblData[4], Qt::LeftButton);
        QCOMPARE(panels.intDragMark, short(999));
        QTest::mouseRelease(page.lblData[4], Qt::LeftButton);
        // Slots follow each other 840 twips apart from a top of 120, so slot 4 is at 3480: the
        // panel has not moved.
        QCOMPARE(page.FrameItem[4]->pos(), QPoint(Twips::toPixels(780), Twips::toPixels(120 + 840 * 4)));
    }
};

QTEST_MAIN(GaugePanelsTest)
#include "test_gauge_panels.moc"
