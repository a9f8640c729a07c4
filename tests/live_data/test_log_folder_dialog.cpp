#include "live_data/ui/DataLogControls.h"
#include "support/ScopedEnv.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The folder dialog of the log folder opens at the desktop, or at home where the desktop
// has no folder of its own.
class LogFolderDialogTest : public QObject {
    Q_OBJECT
private slots:
    void startsAtTheDesktopOrElseHome_data()
    {
        QTest::addColumn<bool>("desktopExists");
        QTest::newRow("desktop folder there") << true;
        QTest::newRow("no desktop folder") << false;
    }

    void startsAtTheDesktopOrElseHome()
    {
        QFETCH(bool, desktopExists);
        QTemporaryDir home;
        const ScopedEnv homeFolder("HOME", QFile::encodeName(home.path()));
        const ScopedEnv noDesktopSetting("XDG_DESKTOP_DIR", QByteArray());
        const QString desktop = home.filePath("Desktop");
        if (desktopExists)
            QVERIFY(QDir().mkpath(desktop));

        QString shownFolder;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // What 選択 would confirm: a folder that is not there leaves its name typed in.
            shownFolder = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        const QString chosen = DataLogControls::BrowseForFolder(nullptr);

        QCOMPARE(chosen, QString());
        QCOMPARE(QDir(shownFolder).absolutePath(), desktopExists ? desktop : QDir(home.path()).absolutePath());
    }
};

QTEST_MAIN(LogFolderDialogTest)
#include "test_log_folder_dialog.moc"
