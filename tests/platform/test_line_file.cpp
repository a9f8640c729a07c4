// The program's line files on a disk that takes only part of a line.
#include "platform/core/LineFile.h"
#include "support/ScopedFileSizeLimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}
}

class TestLineFile : public QObject {
    Q_OBJECT
private slots:
    // Room for none, part or all but the line end of "line two" and its CR LF: the
    // file keeps what it held, and the next line follows on a line of its own.
    void appendedLineIsWholeOrMissing_data()
    {
        QTest::addColumn<int>("room");
        QTest::newRow("no room") << 0;
        QTest::newRow("part of the line") << 4;
        QTest::newRow("all but the line end") << 8;
        QTest::newRow("all but the LF") << 9;
    }

    void appendedLineIsWholeOrMissing()
    {
        QFETCH(int, room);
        QTemporaryDir dir;
        const QString path = dir.filePath("traffic.txt");
        QVERIFY(LineFile::appendLine(path, "line one"));
        {
            ScopedFileSizeLimit disk(QFileInfo(path).size() + room);
            QVERIFY(!LineFile::appendLine(path, "line two"));
        }
        QCOMPARE(fileBytes(path), QByteArray("line one\r\n"));
        QVERIFY(LineFile::appendLine(path, "line three"));
        QCOMPARE(fileBytes(path), QByteArray("line one\r\nline three\r\n"));
    }

    // A new file that cannot take its first line is not left behind, empty or torn.
    void newFileWithoutRoomForItsLineIsNotMade()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("run.log");
        {
            ScopedFileSizeLimit disk(3);
            QCOMPARE(LineFile::createWithLine(path, "\theader\t"), LineFile::NewFile::Failed);
        }
        QVERIFY(!QFile::exists(path));
        QCOMPARE(LineFile::createWithLine(path, "\theader\t"), LineFile::NewFile::Created);
        QCOMPARE(fileBytes(path), QByteArray("\theader\t\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestLineFile)
#include "test_line_file.moc"
