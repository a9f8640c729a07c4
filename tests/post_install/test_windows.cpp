// The setup's two windows as drawn: the hidden start-up window and the splash.
#include "QuilletFakeSystem.h"
#include "main_window/ui/AppImages.h"
#include "post_install/ui/frmQuillet.h"
#include "post_install/ui/frmSplash.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

// Checks both windows against fixed sizes, positions, fonts and colours, then sends clicks and
// keys to a splash that stands alone. The first test builds the form on the fake machine; the
// splash tests need no system at all.
class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void startUpWindowStaysHidden();
    void splashAsDrawn();
    void splashClosesOnUserAction_data();
    void splashClosesOnUserAction();
};

void WindowsTest::startUpWindowStaysHidden()
{
    QuilletFakeSystem fake;
    frmQuillet form(fake.system(), PlatformNames::forWindows(), QStringLiteral("C:\\Vantorq"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Quillet"));
    QCOMPARE(form.geometry(), QRect(3, 22, 56, 2));
    // Equal limits mean that the window can't be resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(form.windowIcon().pixmap(48, 48).toImage(), AppImages::applicationIconPixmap().toImage());

    // Hidden must hold after a complete run as well, not just after construction.
    form.Form_Load();
    QVERIFY(!form.isVisible());
}

void WindowsTest::splashAsDrawn()
{
    frmSplash splash;
    QCOMPARE(splash.size(), QSize(197, 47));
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
    QCOMPARE(splash.windowType(), Qt::Tool);
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(splash.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(splash.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());

    QCOMPARE(splash.Label1->text(), QStringLiteral("Vantorq"));
    QCOMPARE(splash.Label1->geometry(), QRect(56, 16, 137, 25));
    QCOMPARE(splash.Label1->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(splash.Label1->font().pointSizeF(), 14.25);
    QVERIFY(splash.Label1->font().bold());
    QCOMPARE(splash.Label1->palette().color(QPalette::WindowText), QColor(255, 192, 128));
    QCOMPARE(splash.Label1->palette().color(QPalette::Window), QColor(Qt::black));

    // grab() renders the widget without showing it. Equal pixels at (24, 24) fit an icon drawn
    // unscaled from the top left corner.
    const QImage picture = splash.grab().toImage();
    const QImage icon = AppImages::applicationIconPixmap().toImage();
    QCOMPARE(picture.pixelColor(24, 24), icon.pixelColor(24, 24));
    // The label covers x 56 to 192 and y 16 to 40. This point lies above it and the next one,
    // (195, 45), beyond its corner, so both show the splash's own background.
    QCOMPARE(picture.pixelColor(100, 3), QColor(Qt::black));
    QCOMPARE(picture.pixelColor(splash.width() - 2, splash.height() - 2), QColor(Qt::black));
}

void WindowsTest::splashClosesOnUserAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("click on the black area") << "click window";
    QTest::newRow("click on the icon") << "click icon";
    QTest::newRow("click on the label") << "click label";
    QTest::newRow("letter key") << "key A";
    QTest::newRow("escape key") << "key Escape";
}

void WindowsTest::splashClosesOnUserAction()
{
    QFETCH(QString, action);
    frmSplash splash;
    splash.show();
    // The point (195, 2) is clear of both the icon and the label. The label is a widget of its own
    // and gets its clicks first, so it has a separate row.
    if (action == "click window")
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(splash.width() - 2, 2));
    else if (action == "click icon")
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(24, 24));
    else if (action == "click label")
        QTest::mouseClick(splash.Label1, Qt::LeftButton);
    else if (action == "key A")
        QTest::keyClick(&splash, Qt::Key_A);
    else
        QTest::keyClick(&splash, Qt::Key_Escape);
    QVERIFY(!splash.isVisible());

    // A setup run may unload a splash that the user has already closed; this must leave it hidden.
    splash.Unload();
    QVERIFY(!splash.isVisible());
}

QTEST_MAIN(WindowsTest)
#include "test_windows.moc"
