// The Help menu and the About box.
#include "main_window/ui/HelpMenu.h"
#include "support/AppRig.h"
#include "support/Patience.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

namespace {
// Sends the move straight to the widget, so the real pointer plays no part. sendEvent returns
// after the event is handled, so the colour can be read at once.
void pointAt(QWidget* widget)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Reads the colour from the label's palette, where the box has to set it for these tests to see
// the change.
QColor linkColour(const frmAbout& box)
{
    return box.Label2->palette().color(QPalette::WindowText);
}
}

class HelpAboutTest : public QObject {
    Q_OBJECT
private slots:
    void helpOpensTheHelpFile()
    {
        AppRig rig;
        rig.app->window.MHelpMain->trigger();
        // Comparing the whole list also proves that the file was opened exactly once.
        QCOMPARE(rig.opened, QList<QUrl>{QUrl::fromLocalFile(rig.file("Vantorq.chm"))});
    }

    void oneAboutBoxWithItsContent()
    {
        AppRig rig;
        rig.app->window.show();
        rig.app->window.MVersionInfo->trigger();
        frmAbout* box = rig.app->helpMenu.aboutBox();
        QVERIFY(box && box->isVisible());
        // Asking again while the box is open must bring back the same object. The count of
        // children below would reveal a second box that aboutBox does not return.
        rig.app->window.MVersionInfo->trigger();
        QCOMPARE(rig.app->helpMenu.aboutBox(), box);
        QCOMPARE(rig.app->window.findChildren<frmAbout*>().size(), 1);
        QVERIFY(!box->isModal());

        QCOMPARE(box->windowTitle(), QStringLiteral("Vantorq"));
        QCOMPARE(box->size(), QSize(382, 138));
        QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(box->lblTitle->text(), QStringLiteral("Vantorq"));
        QCOMPARE(box->lblTitle->font().pointSizeF(), 15.75);
        QVERIFY(box->lblTitle->font().bold());
        QCOMPARE(box->lblVersion->text(), QStringLiteral("Version 1.20"));
        QCOMPARE(box->Label1->text(), QStringLiteral("このプログラムに関する最新情報は"));
        QCOMPARE(box->Label2->text(), QStringLiteral(VANTORQ_WEB_HOST));
        QVERIFY(box->Label2->font().underline());
        QCOMPARE(box->Label4->text(), QStringLiteral("を参照ください。"));
        // The text after the link starts no earlier than the link ends. With Label2 at x 100 and
        // 50 wide, its last column is 149, so Label4 must start at 150 or later.
        QVERIFY(box->Label4->x() > box->Label2->x() + box->Label2->width() - 1);
        // One line break at most, so the disclaimer has no more than two lines.
        QVERIFY(box->lblDisclaimer->text().count('\n') <= 1);
        QCOMPARE(box->cmdOK->text(), QStringLiteral("OK"));
        // Blue is the colour before the pointer has touched the link.
        QCOMPARE(linkColour(*box), QColor(0, 0, 255));
    }

    void linkOpensThePageAndKeepsTheBox()
    {
        AppRig rig;
        rig.app->window.MVersionInfo->trigger();
        frmAbout* box = rig.app->helpMenu.aboutBox();
        QTest::mouseClick(box->Label2, Qt::LeftButton);
        // The click opens the page once, and the box stays open behind it.
        QCOMPARE(rig.opened, QList<QUrl>{QUrl(QStringLiteral(VANTORQ_WEB_URL))});
        QVERIFY(box->isVisible());
    }

    void linkColourFollowsThePointer()
    {
        AppRig rig;
        rig.app->window.MVersionInfo->trigger();
        frmAbout* box = rig.app->helpMenu.aboutBox();
        pointAt(box->Label2);
        QCOMPARE(linkColour(*box), QColor(255, 0, 0));
        // Straight from the link onto the icon, the title or the button: still red.
        for (QWidget* part : {static_cast<QWidget*>(box->picIcon), static_cast<QWidget*>(box->lblTitle),
                              static_cast<QWidget*>(box->cmdOK), static_cast<QWidget*>(box->Line1[1])}) {
            // The pointer does not return to the link between these parts, so red has to last
            // through the whole series.
            pointAt(part);
            QCOMPARE(linkColour(*box), QColor(255, 0, 0));
        }
        for (QWidget* part : {static_cast<QWidget*>(box), static_cast<QWidget*>(box->Label1),
                              static_cast<QWidget*>(box->Label4), static_cast<QWidget*>(box->lblDisclaimer)}) {
            // Back to the link first, to make it red again. Without this, the blue left by the
            // previous part would pass for the effect of this one.
            pointAt(box->Label2);
            pointAt(part);
            QCOMPARE(linkColour(*box), QColor(0, 0, 255));
        }
    }

    void enterAndEscapeClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void enterAndEscapeClose()
    {
        QFETCH(int, key);
        AppRig rig;
        rig.app->window.MVersionInfo->trigger();
        // A QPointer turns null when its object is destroyed, so the test can tell a deleted box
        // from one that is merely hidden. Deletion may wait for the event loop, hence the check
        // below that retries until kPatienceMs has passed.
        QPointer<frmAbout> box = rig.app->helpMenu.aboutBox();
        QTest::keyClick(box.data(), Qt::Key(key));
        QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), kPatienceMs);
        // Made afresh the next time.
        rig.app->window.MVersionInfo->trigger();
        // The old box is gone by now, so this one must be a new object, and visible.
        QVERIFY(rig.app->helpMenu.aboutBox() && rig.app->helpMenu.aboutBox()->isVisible());
    }
};

QTEST_MAIN(HelpAboutTest)
#include "test_help_about.moc"
