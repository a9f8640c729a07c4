// The traffic list: bounded in memory, newest record always selected and in view, the
// screen in step at the frame pace, a list box for the keyboard and for assistive
// technology.
#include "adapter_link/core/TrafficFile.h"
#include "adapter_link/core/TrafficListModel.h"
#include "adapter_link/core/TrafficLog.h"
#include "adapter_link/ui/CommSettingsPage.h"
#include "adapter_link/ui/TrafficListView.h"
#include "support/Patience.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The communication tab on screen with its traffic list fed by a traffic log.
struct TrafficOnScreen {
    // Only list is set here. folder, traffic and page come from the member declarations, so a test
    // can shrink the capacity or the byte budget and leave the rest alone.
    explicit TrafficOnScreen(int capacity = TrafficListModel::kDefaultCapacity,
                             qsizetype byteBudget = TrafficListModel::kDefaultByteBudget)
        : list(capacity, byteBudget)
    {
        // The page gets a fixed size but is not shown. Tests call show() themselves, which lets
        // one of them fill the list while the page is still hidden.
        page.resize(800, 430);
        page.showTraffic(traffic);
    }

    // Adds two records per request, the request on an even row and its reply on the odd row after
    // it when the list starts empty. So requests(100) fills rows 0 to 199. The numbering starts
    // again from 0100 at every call.
    void requests(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Two decimal digits padded with a zero: i = 5 gives "0105", and i = 100 wraps round
            // to "0100".
            traffic.recordRequest(QStringLiteral("01%1").arg(i % 100, 2, 10, QLatin1Char('0')));
            traffic.recordReply(QStringLiteral("41 0C 1A F8 \r\r>"));
        }
    }

    // Asks the view about every row, because the number that fits depends on the font and style of
    // the machine. Tests work out their expected rows from this count, not from a fixed number.
    int rowsInSight() const
    {
        int rows = 0;
        for (int row = 0; row < list.rowCount(); ++row)
            rows += view().isRowVisible(row) ? 1 : 0;
        return rows;
    }

    TrafficListView& view() const { return *page.List1; }
    QScrollBar& bar() const { return *page.List1->verticalScrollBar(); }

    // The order of these members matters. traffic is built from list and folder, so both must come
    // before it; page is declared last and so is destroyed first, while the log it shows still
    // exists.
    QTemporaryDir folder;
    TrafficListModel list;
    TrafficLog traffic{list, TrafficFile(folder.filePath("rawdata.txt"))};
    CommSettingsPage page;
};

// A row as it is drawn on screen.
QImage rowImage(TrafficListView& view, int row)
{
    // Renders the row afresh from the viewport, whose coordinates rowRect uses, so the image does
    // not depend on what has already been painted.
    return view.viewport()->grab(view.rowRect(row)).toImage();
}

// Whether anything but the row's background lies in a part of it.
bool drawnIn(const QImage& row, const QRect& part)
{
    // The part is clipped to the image, as reading a pixel outside it is not valid; a part wholly
    // outside leaves nothing to loop over and gives false. The top left pixel stands for the
    // background, so it must be free of text.
    const QRect within = part & row.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (row.pixel(x, y) != row.pixel(0, 0))
                return true;
    return false;
}

// A record that tells its place in the sequence by its first digits.
QString numberedRecord(int number, int length)
{
    // The length counts the digits and the blank: number 59 with length 10 gives "59 " and seven
    // x. If the length is too short for the number, the number stays whole and the record comes
    // out longer than asked.
    QString record = QString::number(number) + QLatin1Char(' ');
    return record + QString(std::max<qsizetype>(0, length - record.size()), QLatin1Char('x'));
}

// Counts the events that reach a widget or anything inside it.
class EventCounter : public QObject {
public:
    // The filter sits on the application, so it sees events for the viewport and the scroll bars
    // too without being installed on each. A posted event is counted when it is delivered, so the
    // caller has to run the event loop before reading count.
    explicit EventCounter(QWidget* widget) : m_widget(widget) { qApp->installEventFilter(this); }
    ~EventCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent*) override
    {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (widget && (widget == m_widget || m_widget->isAncestorOf(widget)))
            ++count;
        // Returning false lets the event go on to its receiver; the view under test behaves as if
        // nobody were counting.
        return false;
    }

private:
    // Not owned. The widget must outlive the counter, which holds when the counter is declared
    // after the screen.
    QWidget* m_widget;
};
}

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Every test builds its own list and temporary folder, so none depends on what another
// left behind.
class TrafficListTest : public QObject {
    Q_OBJECT
private slots:
    void oldestRecordsDropOutOfTheListOnly()
    {
        QTemporaryDir folder;
        TrafficListModel list(100);
        TrafficLog traffic(list, TrafficFile(folder.filePath("rawdata.txt")));
        for (int i = 0; i < 1000; ++i)
            traffic.recordRequest(QString::number(i));
        QVERIFY(list.rowCount() <= 100);
        // The list may drop several records at once to make room, so the count is checked as a
        // range: up to a tenth of the capacity may be free.
        QVERIFY(list.rowCount() >= 90);
        QCOMPARE(list.record(list.rowCount() - 1), QStringLiteral("←999"));
        // Still in order, with no gaps among those kept.
        const int first = list.record(0).mid(1).toInt();
        // The first number is read from row 0 without its arrow. If 95 rows were kept, row 0 would
        // be 905 and row 94 would be 999.
        for (int row = 0; row < list.rowCount(); ++row)
            QCOMPARE(list.record(row), QStringLiteral("←%1").arg(first + row));
        QFile file(folder.filePath("rawdata.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // All 1000 records are in the file although the list dropped most of them. The log is
        // still alive here, so they must have been written without waiting for its destructor.
        QCOMPARE(file.readAll().count("\r\n"), 1000);
    }

    void newestRecordIsSelectedAndShown()
    {
        TrafficOnScreen screen(50);
        screen.page.show();
        // 120 records go into a list of 50, so rows are dropped while the view follows. The
        // selection and the visible rows are then checked without a turn of the event loop.
        screen.requests(60);
        const int newest = screen.list.rowCount() - 1;
        QCOMPARE(screen.view().currentRow(), newest);
        QVERIFY(screen.view().isRowVisible(newest));
        QVERIFY(!screen.view().isRowVisible(0));
        // The scroll bar follows within a frame.
        QTRY_COMPARE_WITH_TIMEOUT(screen.bar().maximum(), screen.list.rowCount() - screen.rowsInSight(), kPatienceMs);
        QCOMPARE(screen.bar().value(), screen.bar().maximum());
        screen.traffic.clearList();
        QCOMPARE(screen.view().currentRow(), -1);
    }

    void recordsWhileHiddenAreInViewWhenShown()
    {
        TrafficOnScreen screen;
        // Fills rows 0 to 999 before the page has ever been shown. After show() the scroll bar is
        // compared at once, with no wait for a frame.
        screen.requests(500);
        screen.page.show();
        QCOMPARE(screen.view().currentRow(), 999);
        QVERIFY(screen.view().isRowVisible(999));
        QCOMPARE(screen.bar().value(), screen.bar().maximum());
        QCOMPARE(screen.bar().maximum(), 1000 - screen.rowsInSight());
    }

    // While a request blocks the window, records pile up; the screen must not queue
    // work for each of them.
    void recordsHeldBackQueueNoEventEach()
    {
        TrafficOnScreen screen;
        screen.page.show();
        // Delivers the events caused by showing the page first, so that the counter starts with
        // none of them pending.
        QCoreApplication::processEvents();
        EventCounter counter(&screen.view());
        screen.requests(1000);
        QCoreApplication::processEvents();
        // 2000 records were added. The limit of 50 leaves room for a few repaints and layout
        // events but fails if even one record in forty costs an event.
        QVERIFY2(counter.count < 50, qPrintable(QString::number(counter.count)));
    }

    // In a long stream the scroll bar's handle stands still and the bar is left as it
    // was; a turn of the wheel still scrolls from the rows in sight.
    void theWheelScrollsFromTheNewestRows()
    {
        TrafficOnScreen screen;
        screen.page.show();
        screen.requests(2000);
        QTRY_VERIFY_WITH_TIMEOUT(screen.bar().maximum() > 0, kPatienceMs);
        // Ten more records, followed by the wheel event with no event loop turn between. The bar
        // may still lag behind here, so the scroll has to start from the rows really in sight.
        screen.requests(5);
        const int rows = screen.list.rowCount();
        QVERIFY(screen.view().isRowVisible(rows - 1));

        // An angle of 120 is one notch of a common wheel, and positive means away from the user,
        // towards older rows.
        QWheelEvent up(QPointF(50, 50), screen.view().viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                       QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(screen.view().viewport(), &up);
        const int scrolled = QApplication::wheelScrollLines();
        // The last row in sight must have moved by exactly the lines of one notch. With 100 rows
        // and 3 lines, row 96 is in sight and row 97 is not.
        QVERIFY(screen.view().isRowVisible(rows - 1 - scrolled));
        QVERIFY(!screen.view().isRowVisible(rows - scrolled));
        QCOMPARE(screen.bar().value(), rows - screen.rowsInSight() - scrolled);
    }

    void keysMoveTheSelection_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        // The row reached: start + pages x (rows in sight - 1) + rows, within the list.
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("rows");
        QTest::newRow("down") << 50 << int(Qt::Key_Down) << 0 << 1;
        QTest::newRow("up") << 50 << int(Qt::Key_Up) << 0 << -1;
        QTest::newRow("up at the first row") << 0 << int(Qt::Key_Up) << 0 << 0;
        QTest::newRow("down at the last row") << 199 << int(Qt::Key_Down) << 0 << 0;
        QTest::newRow("page down") << 50 << int(Qt::Key_PageDown) << 1 << 0;
        QTest::newRow("page up") << 150 << int(Qt::Key_PageUp) << -1 << 0;
        QTest::newRow("page up near the top") << 3 << int(Qt::Key_PageUp) << -1 << 0;
        QTest::newRow("page down near the end") << 197 << int(Qt::Key_PageDown) << 1 << 0;
        // A step of 1000 is far more than the 200 rows, so the bound applied to the expected row
        // turns it into the first or the last one.
        QTest::newRow("home") << 150 << int(Qt::Key_Home) << 0 << -1000;
        QTest::newRow("end") << 10 << int(Qt::Key_End) << 0 << 1000;
    }

    void keysMoveTheSelection()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, pages);
        QFETCH(int, rows);
        TrafficOnScreen screen;
        screen.page.show();
        screen.requests(100);
        TrafficListView& view = screen.view();
        QVERIFY(view.focusPolicy() & Qt::TabFocus);
        QVERIFY(view.focusPolicy() & Qt::ClickFocus);
        const int page = screen.rowsInSight() - 1;
        // Needed by the rows that start 3 from the top and 2 from the end: a page of at least 3
        // makes both run into the list's limit.
        QVERIFY(page > 2);
        view.setCurrentRow(start);
        view.scrollToRow(start);

        QTest::keyClick(&view, Qt::Key(key));
        // With 20 rows in sight a page is 19, one row less than the view holds, so page down from
        // 50 reaches 69. From 197 it would be 216 and is held at 199.
        const int expected = qBound(0, start + pages * page + rows, 199);
        QCOMPARE(view.currentRow(), expected);
        QVERIFY(view.isRowVisible(expected));
        // The next record selects the newest again, as every record does.
        screen.requests(1);
        // One request adds rows 200 and 201, and the reply is the newest.
        QCOMPARE(view.currentRow(), 201);
        QVERIFY(view.isRowVisible(201));
    }

    void aClickSelectsTheRowUnderIt()
    {
        TrafficOnScreen screen;
        screen.page.show();
        screen.requests(100);
        TrafficListView& view = screen.view();
        // With 20 of the 200 rows in sight, these are 180 to 199 and the second is 181. The
        // selection is on 199 beforehand, so the click has to move it.
        const int second = 200 - screen.rowsInSight() + 1;
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.rowRect(second).center());
        QCOMPARE(view.currentRow(), second);
    }

    void rowsAreAccessibleListItems()
    {
        TrafficOnScreen screen(50);
        screen.page.show();
        screen.traffic.recordRequest(QStringLiteral("010C"));
        screen.traffic.recordReply(QStringLiteral("41 0C 1A F8 \r\r>"));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&screen.view());
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), screen.page.Label8->text());
        QCOMPARE(list->childCount(), 2);
        // Each carriage return is given as one blank, so the blank after F8 and the two line ends
        // make three.
        const QStringList shown = {QStringLiteral("←010C"), QStringLiteral("41 0C 1A F8   >")};
        for (int row = 0; row < 2; ++row) {
            QAccessibleInterface* item = list->child(row);
            QVERIFY(item);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->text(QAccessible::Name), shown[row]);
            // Pointers are compared here and below, so asking for the same row again has to give
            // the same interface object, not an equal new one.
            QCOMPARE(item->parent(), list);
            QCOMPARE(list->indexOfChild(item), row);
            QCOMPARE(item->state().selected, row == 1);
            QVERIFY(!item->state().offscreen);
            QVERIFY(item->rect().isValid());
            QCOMPARE(list->childAt(item->rect().center().x(), item->rect().center().y()), item);
        }
        QVERIFY(!list->child(2));

        // The focused state checked below needs an active window, so the test waits for activation
        // before it sets the focus and presses the key.
        screen.page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen.page, kPatienceMs));
        screen.view().setFocus();
        QTest::keyClick(&screen.view(), Qt::Key_Up);
        QVERIFY(list->child(0)->state().selected);
        QVERIFY(list->child(0)->state().focused);
        QVERIFY(!list->child(1)->state().selected);
        QCOMPARE(list->focusChild(), list->child(0));
    }

    void accessibleRowsFollowTheRecordsKept()
    {
        TrafficOnScreen screen(50);
        screen.page.show();
        screen.requests(20);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&screen.view());
        QAccessibleInterface* first = list->child(0);
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("←0100"));
        // 40 records are in the list and the view stands at the newest, so row 0 is out of sight:
        // it still has a name but no place on screen.
        QVERIFY(first->state().offscreen);
        QVERIFY(first->rect().isEmpty());
        QVERIFY(!list->child(39)->state().offscreen);

        // The oldest records drop out: what stood for row 0 stands for nothing now, and
        // row 0 is the oldest record kept.
        screen.requests(10);
        // The pointer taken before the drop is used again here, so the object must still exist
        // after its record has gone and report itself invalid.
        QVERIFY(!first->isValid());
        QCOMPARE(list->childCount(), screen.list.rowCount());
        // 60 records in all with ten dropped: five requests, 0100 to 0104, and their replies. The
        // oldest kept is therefore the sixth request of the first call.
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("←0105"));

        screen.traffic.clearList();
        QCOMPARE(list->childCount(), 0);
        QVERIFY(!list->child(0));
    }

    void oldestRecordsDropOutByTheBytesTheyHold_data()
    {
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<qsizetype>("budget");
        QTest::newRow("short records") << QList<int>{20} << qsizetype(4000);
        QTest::newRow("long records") << QList<int>{3000} << qsizetype(20000);
        QTest::newRow("mixed lengths") << QList<int>{10, 5000, 100, 2000} << qsizetype(16000);
        // 5000 characters take at least 10000 bytes, over the budget of 4000, so here the list
        // comes down to the newest record alone.
        QTest::newRow("each larger than the budget") << QList<int>{5000} << qsizetype(4000);
    }

    void oldestRecordsDropOutByTheBytesTheyHold()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(qsizetype, budget);
        QTemporaryDir folder;
        TrafficListModel list(1000, budget);
        TrafficLog traffic(list, TrafficFile(folder.filePath("rawdata.txt")));
        constexpr int kRecords = 200;
        // The largest record sets the slack of the check at the end: what is held plus one such
        // record must reach at least eight tenths of the budget, or more was dropped than needed.
        qsizetype largest = 0;
        for (int i = 0; i < kRecords; ++i) {
            const QString record = numberedRecord(i, lengths[i % lengths.size()]);
            largest = std::max(largest, TrafficListModel::bytesHeldBy(record));
            traffic.recordReply(record);
            QCOMPARE(list.record(list.rowCount() - 1), record);
            // The newest record is kept even when it alone exceeds the budget, so the limit is the
            // larger of the two.
            QVERIFY2(list.heldBytes() <= std::max(budget, TrafficListModel::bytesHeldBy(record)),
                     qPrintable(QString::number(list.heldBytes())));
        }
        // The records kept are the newest, in order, with no gaps; what they hold adds up.
        const int first = list.record(0).section(QLatin1Char(' '), 0, 0).toInt();
        // Row 0 tells its own number, so if 12 rows are left they must start at 188.
        QCOMPARE(first + list.rowCount(), kRecords);
        qsizetype held = 0;
        for (int row = 0; row < list.rowCount(); ++row) {
            QCOMPARE(list.record(row), numberedRecord(first + row, lengths[(first + row) % lengths.size()]));
            held += TrafficListModel::bytesHeldBy(list.record(row));
        }
        QCOMPARE(list.heldBytes(), held);
        // Only as many dropped as make room.
        QVERIFY2(list.rowCount() == 1 || held + largest >= budget * 8 / 10, qPrintable(QString::number(held)));
        QFile file(folder.filePath("rawdata.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\n"), kRecords);
    }

    // A dropped record's text is freed, not kept somewhere behind the list.
    void droppedRecordsAreLetGo()
    {
        QTemporaryDir folder;
        // 20000 characters take 40000 bytes, so two such records do not fit into 65536 and the
        // first one after early already pushes it out.
        TrafficListModel list(1000, 64 * 1024);
        TrafficLog traffic(list, TrafficFile(folder.filePath("rawdata.txt")));
        const QString early(20000, QLatin1Char('a'));
        traffic.recordReply(early);
        // QString shares its text between copies, and isDetached() is false while another copy
        // holds it. Here that shows the list holds the very same text; once it turns true below,
        // no holder but this test is left.
        QVERIFY(!early.isDetached());
        for (int i = 0; i < 3; ++i)
            traffic.recordReply(QString(20000, QLatin1Char('b')));
        QVERIFY(early.isDetached());

        // A record kept holds its text, not the room it was built in.
        QString roomy;
        // Sharing this string as it is would keep room for 40000 characters alive behind 1000,
        // unseen by anyone who counts only the text.
        roomy.reserve(40000);
        roomy.append(QString(1000, QLatin1Char('c')));
        traffic.recordReply(roomy);
        QCOMPARE(list.record(list.rowCount() - 1).capacity(), qsizetype(1000));

        const QString late(1000, QLatin1Char('d'));
        traffic.recordReply(late);
        // Without this check the one after clearList() would prove nothing: had the list made its
        // own copy, late would have been detached all along.
        QVERIFY(!late.isDetached());
        traffic.clearList();
        QVERIFY(late.isDetached());
        QCOMPARE(list.heldBytes(), qsizetype(0));
    }

    void newestLongReplyIsSelectedAndShownAfterDrops()
    {
        // A long reply takes about 40000 bytes, so roughly five fit into the budget of 204800. The
        // drops here come from the bytes, far below the default capacity.
        TrafficOnScreen screen(TrafficListModel::kDefaultCapacity, 200 * 1024);
        screen.page.show();
        for (int i = 0; i < 60; ++i) {
            screen.traffic.recordRequest(QStringLiteral("010C"));
            screen.traffic.recordReply(numberedRecord(i, 20000) + QStringLiteral("\r\r>"));
        }
        QVERIFY(screen.list.rowCount() < 30);
        const int newest = screen.list.rowCount() - 1;
        QVERIFY(screen.list.record(newest).startsWith(QStringLiteral("59 x")));
        QCOMPARE(screen.view().currentRow(), newest);
        QVERIFY(screen.view().isRowVisible(newest));
        QVERIFY(screen.view().shownText(newest).startsWith(QStringLiteral("59 x")));
        QTRY_COMPARE(screen.bar().maximum(), screen.list.rowCount() - screen.rowsInSight());
        QCOMPARE(screen.bar().value(), screen.bar().maximum());
    }

    // The row of a long record is drawn as the row of its beginning alone would be: on
    // one line, its line ends as blanks, as far as the row reaches.
    void aLongRecordsRowShowsItsBeginningOnOneLine_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("beginning");
        // Twelve characters with a closing blank, so repeated groups join evenly: 17 of them make
        // 204 characters.
        const QString groups = QStringLiteral("41 0C 1A F8 ");
        // Wider than the row, yet short enough to be drawn whole.
        const QString shown = groups.repeated(17);
        QTest::newRow("one long line") << groups.repeated(5000) + QStringLiteral("\r\r>") << shown;
        QTest::newRow("a carriage return after each line")
            << QStringLiteral("41 0C 1A F8\r").repeated(5000) + QStringLiteral(">") << shown;
        QTest::newRow("line feeds") << QStringLiteral("41 0C\n1A F8 ").repeated(5000) << shown;
        // CR and LF are drawn as one blank each, hence the two blanks in the expected beginning.
        QTest::newRow("CR LF line ends") << QStringLiteral("41 0C\r\n").repeated(5000)
                                         << QStringLiteral("41 0C  ").repeated(30);
        QTest::newRow("status words first") << QStringLiteral("SEARCHING...\r") + groups.repeated(5000)
                                            << QStringLiteral("SEARCHING... ") + groups.repeated(16);
    }

    void aLongRecordsRowShowsItsBeginningOnOneLine()
    {
        QFETCH(QString, record);
        QFETCH(QString, beginning);
        TrafficOnScreen screen;
        screen.page.show();
        TrafficListView& view = screen.view();
        // The beginning must be wider than the row. Otherwise the long record would draw text
        // where the short one has ended, and the two images would differ for the wrong reason.
        QVERIFY(view.fontMetrics().horizontalAdvance(beginning) > view.viewport()->width());
        QVERIFY(beginning.size() < view.viewport()->width() - 6);
        screen.traffic.recordReply(record);
        screen.traffic.recordReply(beginning);
        // The newest selected, so that both rows above are drawn alike.
        screen.traffic.recordRequest(QStringLiteral("010C"));
        QCOMPARE(view.currentRow(), 2);
        QVERIFY(view.isRowVisible(2));

        const QImage drawn = rowImage(view, 0);
        // Compared pixel by pixel. Two empty rows would be equal as well, which is why the right
        // end is looked at next.
        QCOMPARE(drawn, rowImage(view, 1));
        // The text reaches the row's right end: a few characters' width there holds some.
        const int few = view.fontMetrics().horizontalAdvance(QStringLiteral("0000"));
        QVERIFY(drawnIn(drawn, QRect(drawn.width() - 3 - few, 0, few, drawn.height())));
        // Read aloud, the row is the whole record.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view);
        // Line ends are replaced one for one, so an uncut name has exactly the length of the
        // record.
        QCOMPARE(list->child(0)->text(QAccessible::Name).size(), record.size());
    }
};

// Creates a full QApplication, which the widgets need. The moc file is included below because a
// class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(TrafficListTest)
#include "test_traffic_list.moc"
