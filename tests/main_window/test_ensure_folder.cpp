/*
 * Runs EnsureFolder against a fresh temporary folder holding one folder, Log, and one empty file,
 * plain. The tests check its result and then the disk: where nothing may change, they compare a
 * full listing taken before the call with one taken after it. Failures are provoked by paths that
 * lead through the plain file.
 */
#include "main_window/core/modGeneral.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TestEnsureFolder : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row, so no row sees folders made by another.
    void init();

    void existingFolder_data();
    void existingFolder();
    void createsMissingFolders_data();
    void createsMissingFolders();
    void plainFileCountsAsThere();
    void impossiblePath_data();
    void impossiblePath();
    void foldersMadeBeforeAFailureStay();

private:
    QString path(const QString& relative) const { return root_->filePath(relative); }
    QStringList everything() const;

    // Assigning a new folder in init destroys the previous one, which removes it from disk with
    // its contents.
    std::unique_ptr<QTemporaryDir> root_;
};

void TestEnsureFolder::init()
{
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    QVERIFY(QDir(root_->path()).mkpath("Log"));
    QFile file(path("plain"));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

QStringList TestEnsureFolder::everything() const
{
    QStringList entries;
    // Hidden entries are listed too, so a stray one would show up as a difference.
    QDirIterator it(root_->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(root_->path()).relativeFilePath(it.next());
    // The iterator promises no order; sorting makes two listings comparable.
    entries.sort();
    return entries;
}

void TestEnsureFolder::existingFolder_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("without trailing /") << "Log";
    QTest::newRow("with trailing /") << "Log/";
}

void TestEnsureFolder::existingFolder()
{
    QFETCH(QString, relative);
    const QStringList before = everything();
    QVERIFY(EnsureFolder(path(relative)));
    QCOMPARE(everything(), before);
}

void TestEnsureFolder::createsMissingFolders_data()
{
    QTest::addColumn<QString>("relative");
    // The folder expected on disk, written without the doubled or trailing separators of the
    // input.
    QTest::addColumn<QString>("deepest");
    QTest::newRow("last level missing") << "Log/2016" << "Log/2016";
    QTest::newRow("three levels missing") << "a/b/c" << "a/b/c";
    QTest::newRow("three levels, trailing /") << "a/b/c/" << "a/b/c";
    QTest::newRow("doubled separators") << "a//b///c" << "a/b/c";
}

void TestEnsureFolder::createsMissingFolders()
{
    QFETCH(QString, relative);
    QFETCH(QString, deepest);
    QVERIFY(EnsureFolder(path(relative)));
    QVERIFY(QFileInfo(path(deepest)).isDir());
}

void TestEnsureFolder::plainFileCountsAsThere()
{
    const QStringList before = everything();
    // The result is true although the path is no folder: a file of that name is enough when no
    // slash follows.
    QVERIFY(EnsureFolder(path("plain")));
    QCOMPARE(everything(), before);
}

// Root may create folders anywhere, so a plain file in the way is the reliable failure.
void TestEnsureFolder::impossiblePath_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("below a plain file") << "plain/sub";
    QTest::newRow("deeper below a plain file") << "plain/sub/deeper/";
    // The trailing slash alone turns the accepted "plain" into a failure.
    QTest::newRow("plain file named with trailing /") << "plain/";
}

void TestEnsureFolder::impossiblePath()
{
    QFETCH(QString, relative);
    const QStringList before = everything();
    QVERIFY(!EnsureFolder(path(relative)));
    QCOMPARE(everything(), before);
}

// Folders made before a failure stay; the result still says it failed.
void TestEnsureFolder::foldersMadeBeforeAFailureStay()
{
    // The path makes fresh and fresh/sub, climbs back to the root with the two "..", and then
    // meets the plain file. Were it simplified to plain/x first, fresh/sub would never appear and
    // the next check would fail.
    QVERIFY(!EnsureFolder(path("fresh/sub/../../plain/x")));
    QVERIFY(QFileInfo(path("fresh/sub")).isDir());
    QVERIFY(!QFileInfo::exists(path("plain/x")));
}

QTEST_GUILESS_MAIN(TestEnsureFolder)
#include "test_ensure_folder.moc"
