// The help file built beside the program: an HTML Help file that a viewer opens at its
// contents, with its index, every page of data/help, and no link that leads nowhere.
#include "platform/core/Cp932.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The path is fixed when the test is built, while the folder of the page sources comes from the
// environment at run time.
const QString kHelpFile = QStringLiteral(VANTORQ_HELP_FILE);

QString helpSource(const QString& name)
{
    return qEnvironmentVariable("VANTORQ_SOURCE_DIR") + QStringLiteral("/data/help/") + name;
}

QStringList helpPages()
{
    return QDir(helpSource(QString())).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// A file that cannot be opened reads as empty, so callers see missing content rather than an
// error.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the standard output. A program that does not start, takes over 30 seconds or exits with
// a code other than 0 gives a null string, which callers treat as no output.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The names of the files inside the help file, as the help library lists them.
QStringList filesInHelp()
{
    QStringList names;
    // A failed run splits into one empty line, which yields no names. In a good run the name is
    // what follows the last tab of a line marked as a file.
    const QStringList lines = run(QStringLiteral("enum_chmLib"), {kHelpFile}).split('\n');
    for (const QString& line : lines) {
        if (line.contains(QStringLiteral(" file\t")))
            names << line.section('\t', -1);
    }
    return names;
}

// The little-endian number of `size` bytes at `at`; 0 where the data is shorter.
quint32 littleEndian(const QByteArray& data, qsizetype at, int size)
{
    // Goes from the highest byte down, shifting by eight bits each time. The bytes 11 04 00 00
    // give 0, 0, 4 and then 0x411.
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | (at + i < data.size() ? quint8(data.at(at + i)) : 0u);
    return at + size <= data.size() ? value : 0;
}

// The help file's #SYSTEM records: code and data.
QMap<int, QByteArray> systemRecords(const QByteArray& system)
{
    QMap<int, QByteArray> records;
    // Records start after the first 4 bytes, each with two bytes of code, two of length and then
    // the data. A first record with 13 bytes of data, such as "contents.hhc" and its zero, has
    // them at 8, and the next record starts at 4 + 4 + 13 = 21. The condition makes sure a whole
    // record header is left to read.
    for (qsizetype at = 4; at + 4 <= system.size();) {
        const int code = int(littleEndian(system, at, 2));
        const int length = int(littleEndian(system, at + 2, 2));
        records.insert(code, system.mid(at + 4, length));
        at += 4 + length;
    }
    return records;
}

QByteArray zeroEnded(const QByteArray& data)
{
    return data.left(data.indexOf('\0'));
}

// Name and target of each entry of a contents or index file.
QList<QPair<QString, QString>> sitemapEntries(const QString& sitemap)
{
    // Matches only a Name directly followed by its Local, so an entry without a target is left
    // out.
    static const QRegularExpression entry(QStringLiteral(
        R"re(<param name="Name" value="([^"]*)">\s*<param name="Local" value="([^"]*)">)re"));
    QList<QPair<QString, QString>> entries;
    for (auto match = entry.globalMatch(sitemap); match.hasNext();) {
        const auto found = match.next();
        entries.append({found.captured(1), found.captured(2)});
    }
    return entries;
}

QString pageTitle(const QString& html)
{
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    return title.match(html).captured(1);
}

QStringList pageLinks(const QString& html)
{
    // The target is cut at "#": "page.html#part" gives "page.html". A link that is only "#part"
    // does not match, as it stays within its own page.
    static const QRegularExpression link(QStringLiteral(R"re((?:href|src)="([^"#]+)[^"]*")re"));
    QStringList links;
    for (auto match = link.globalMatch(html); match.hasNext();)
        links << match.next().captured(1);
    return links;
}
}

class HelpFileTest : public QObject {
    Q_OBJECT
private slots:
    // If a check here fails, Qt Test skips the other tests, which all need the help file or its
    // extracted copy.
    void initTestCase()
    {
        QVERIFY2(QFile::exists(kHelpFile), qPrintable(kHelpFile));
        QVERIFY(m_extracted.isValid());
        QVERIFY(!run(QStringLiteral("extract_chmLib"), {kHelpFile, m_extracted.path()}).isEmpty());
        // The later loops run over this list and would pass without checking anything if it were
        // empty.
        QVERIFY(helpPages().size() >= 9);
    }

    void holdsContentsIndexAndEveryPage()
    {
        // These four letters open every HTML Help file.
        QCOMPARE(readAll(kHelpFile).left(4), QByteArray("ITSF"));
        const QStringList files = filesInHelp();
        QVERIFY(files.contains(QStringLiteral("/contents.hhc")));
        QVERIFY(files.contains(QStringLiteral("/keywords.hhk")));
        for (const QString& page : helpPages()) {
            // Names inside the help file start with a slash; those of the source folder do not.
            QVERIFY2(files.contains('/' + page), qPrintable(page));
            QCOMPARE(readAll(m_extracted.filePath(page)), readAll(helpSource(page)));
        }
    }

    // What a viewer reads first: where the contents, the index and the first page are,
    // and the language, whose code page the contents and the index are written in.
    void opensAtTheContentsInJapanese()
    {
        const auto records = systemRecords(readAll(m_extracted.filePath(QStringLiteral("#SYSTEM"))));
        QCOMPARE(zeroEnded(records.value(0)), QByteArray("contents.hhc"));
        QCOMPARE(zeroEnded(records.value(1)), QByteArray("keywords.hhk"));
        QCOMPARE(zeroEnded(records.value(2)), QByteArray("overview.html"));
        QCOMPARE(Cp932::decode(zeroEnded(records.value(3))), QStringLiteral("Vantorq ヘルプ"));
        // 0x411 is the Windows language number for Japanese. A missing or short record would read
        // as 0 and fail.
        QCOMPARE(littleEndian(records.value(4), 0, 4), 0x411u);
    }

    void contentsNameEveryPageByItsTitle()
    {
        const auto contents = sitemapEntries(Cp932::decode(readAll(m_extracted.filePath("contents.hhc"))));
        QMap<QString, QString> titleOf;
        for (const auto& [name, page] : contents) {
            // No page may be listed twice, or the second name would silently replace the first in
            // the map.
            QVERIFY2(!titleOf.contains(page), qPrintable(page));
            titleOf.insert(page, name);
        }
        for (const QString& page : helpPages()) {
            // Pages are UTF-8 and the contents are code page 932, so both are decoded before the
            // titles are compared. A page missing from the contents gives an empty name.
            const QString html = QString::fromUtf8(readAll(helpSource(page)));
            QCOMPARE(titleOf.value(page), pageTitle(html));
        }
    }

    void everyKeywordAndLinkLeadsToAPageOfTheFile()
    {
        const QStringList files = filesInHelp();
        const auto keywords = sitemapEntries(Cp932::decode(readAll(m_extracted.filePath("keywords.hhk"))));
        // A lower bound that also keeps the loop below from running over an empty index.
        QVERIFY(keywords.size() >= helpPages().size());
        for (const auto& [keyword, page] : keywords)
            QVERIFY2(files.contains('/' + page), qPrintable(keyword + " -> " + page));
        for (const QString& page : helpPages()) {
            // The link is looked up at the top level of the help file, so an address outside it
            // would fail as well.
            for (const QString& link : pageLinks(QString::fromUtf8(readAll(helpSource(page)))))
                QVERIFY2(files.contains('/' + link), qPrintable(page + " -> " + link));
        }
    }

private:
    QTemporaryDir m_extracted;
};

QTEST_MAIN(HelpFileTest)
#include "test_help_file.moc"
