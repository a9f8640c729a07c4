// Qt's own texts in Japanese: the standard buttons of the boxes the program really shows.
#include "main_window/ui/VantorqApp.h"
#include "platform/core/Clock.h"
#include "platform/ui/QtJapanese.h"
#include "trouble_codes/ui/TroubleCodePage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
const QString kClearQuestion = QStringLiteral("ECUに記録されているDTCコードを消去します。　よろしいですか？");
const QString kLinkFailed = QStringLiteral("通信に失敗しました。設定を確認してください。");

struct ShownBox {
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
};

// Answers every message box that comes up, as a user would: the question with the
// given button, any other box with its default button.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answerOpenBox(); });
        m_timer.start(10);
    }

    QList<ShownBox> shown;

private:
    void answerOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        ShownBox seen{box->text(), box->icon(), {}};
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        seen.buttons.sort();
        shown << seen;
        QAbstractButton* answer = box->button(m_answer);
        (answer ? answer : box->defaultButton())->click();
    }

    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

QStringList trafficRecords(const VantorqApp& app)
{
    QStringList records;
    for (int row = 0; row < app.trafficList.rowCount(); ++row)
        records << app.trafficList.record(row);
    return records;
}
}

class QtJapaneseTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("VANTORQ_HOME", m_home.path().toLocal8Bit());
        QVERIFY(installQtJapanese(*qApp));
    }

    void clearQuestionAnswersInJapanese_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("いいえ") << int(QMessageBox::No) << false;
        QTest::newRow("はい") << int(QMessageBox::Yes) << true;
    }

    void clearQuestionAnswersInJapanese()
    {
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        SystemClock clock;
        VantorqApp app({clock, [] { QCoreApplication::processEvents(); }, [] {}, {}, [](const QUrl&) {}, {}, {}});
        app.window.show();
        BoxAnswerer answerer{QMessageBox::StandardButton(answer)};

        app.window.troubleCodes->btnClearDTC->click();

        QVERIFY(!answerer.shown.isEmpty());
        const ShownBox& question = answerer.shown.first();
        QCOMPARE(question.text, kClearQuestion);
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.buttons, (QStringList{QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)")}));
        // The Japanese buttons still answer as Yes and No: only Yes goes on to the clear,
        // which finds no adapter connected, says so and sends nothing.
        QCOMPARE(answerer.shown.size(), cleared ? 2 : 1);
        if (cleared)
            QCOMPARE(answerer.shown.last().text, kLinkFailed);
        QVERIFY(trafficRecords(app).isEmpty());
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(QtJapaneseTest)
#include "test_qt_japanese.moc"
