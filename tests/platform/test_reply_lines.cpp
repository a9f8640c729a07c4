/*
 * Checks how a reply is searched for the first line whose leading words match a header, using a
 * table of replies with noise, other answers and different line ends. A null expected line means
 * that nothing may be found.
 */
#include "platform/core/ReplyLines.h"

#include <QtTest>

class TestReplyLines : public QObject
{
    Q_OBJECT

private slots:
    void firstLineBeginningWith_data();
    void firstLineBeginningWith();
};

void TestReplyLines::firstLineBeginningWith_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QString>("line"); // null: no such line
    const QStringList rpm{"41", "0C"};
    QTest::newRow("clean") << "41 0C 1A F8 \r\r>" << rpm << "41 0C 1A F8 ";
    // Case is ignored in the comparison, and the line comes back as it was written.
    QTest::newRow("no blank before line end") << "41 0c 1a f8\r\r>" << rpm << "41 0c 1a f8";
    QTest::newRow("searching first") << "SEARCHING...\r41 0C 1A F8 \r\r>" << rpm << "41 0C 1A F8 ";
    QTest::newRow("two units, first wins") << "41 0C 1A F8 \r41 0C 00 00 \r\r>" << rpm << "41 0C 1A F8 ";
    QTest::newRow("line feeds") << "\n41 0C 0F A0\r\n\r\n>" << rpm << "41 0C 0F A0";
    QTest::newRow("other pid") << "41 0D 20 \r\r>" << rpm << QString();
    QTest::newRow("negative response") << "7F 01 12 \r\r>" << rpm << QString();
    QTest::newRow("status word") << "UNABLE TO CONNECT\r\r>" << rpm << QString();
    // Words are compared whole, so "410C" does not match "41" followed by "0C".
    QTest::newRow("header only in a word") << "410C\r\r>" << rpm << QString();
    QTest::newRow("empty") << QString() << rpm << QString();
    // The last line needs no line end, and the prompt stays part of it.
    QTest::newRow("prompt on the line") << "43 01 33 00 00 00 00>" << QStringList{"43"}
                                        << "43 01 33 00 00 00 00>";
}

void TestReplyLines::firstLineBeginningWith()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, header);
    QFETCH(QString, line);
    const std::optional<QString> found = FirstLineBeginningWith(reply, header);
    // Compared before the value is read, so an unexpected miss fails here instead of reading an
    // empty optional.
    QCOMPARE(found.has_value(), !line.isNull());
    if (found)
        QCOMPARE(*found, line);
}

QTEST_APPLESS_MAIN(TestReplyLines)
#include "test_reply_lines.moc"
