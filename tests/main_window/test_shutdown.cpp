// The end of the program, by its window or by SIGTERM: the process ends at once, and
// what the adapter had sent is in the traffic file first. Only a real process can show
// that, so the test runs itself again as the program.
#include "main_window/ui/VantorqApp.h"
#include "platform/core/Clock.h"
#include "platform/core/Cp932.h"
#include "platform/ui/TerminationSignal.h"
#include "support/FakeAdapter.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>

namespace {
const char* const kChildHome = "VANTORQ_SHUTDOWN_TEST_HOME";
const char* const kChildEnd = "VANTORQ_SHUTDOWN_TEST_END";
constexpr int kSurvived = 3;

struct Program {
    Program()
        : app({clock, [] { QCoreApplication::processEvents(); }, {},
               [](QWidget*) { return [](MsgKind, const QString&) { return MsgAnswer::Ok; }; },
               [](const QUrl&) {}, {}, {}}),
          termination(app.window)
    {
        adapter.pointComPort(1);
        app.window.show();
        app.port.setPortOpen(true);
    }
    FakeAdapter adapter;
    SystemClock clock;
    VantorqApp app;
    TerminationSignal termination;
};

// Ended while "0101" waits for its reply, by the window's close.
int closeDuringARequest()
{
    Program program;
    program.adapter.setReply("0101", {{400, "41 01 00 07 65 04 \r\r>"}});
    QTimer::singleShot(50, &program.app.window, [&] { program.app.window.close(); });
    program.app.link.SendCommand("0101");
    return kSurvived;
}

// Ended while idle, after the adapter sent more than the answer of the last request.
int endWhenIdle(bool bySignal)
{
    Program program;
    program.adapter.setReply("0101", {{0, "41 01 00 07 65 04 \r\r>"}, {100, "STOPPED\r\r>"}});
    program.app.link.SendCommand("0101");
    // The late answer waits at the port before the end comes.
    if (!program.app.port.waitForInput(30000))
        return kSurvived;
    QTimer::singleShot(0, &program.app.window, [&] {
        if (bySignal)
            ::raise(SIGTERM);
        else
            program.app.window.close();
    });
    QApplication::exec();
    return kSurvived;
}

int runAsProgram()
{
    const QByteArray end = qgetenv(kChildEnd);
    if (end == "request")
        return closeDuringARequest();
    return endWhenIdle(end == "signal");
}

QByteArray record(const QByteArray& text)
{
    return text + "\r\n";
}
}

class ShutdownTest : public QObject {
    Q_OBJECT
private slots:
    void endRecordsWhatCameAndEndsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<QByteArray>("traffic");
        const QByteArray request = record(Cp932::encode(QStringLiteral("←0101")));
        const QByteArray answer = record("41 01 00 07 65 04 \r\r>");
        QTest::newRow("window closed while a request waits") << QByteArray("request") << request + answer;
        QTest::newRow("window closed after late input")
            << QByteArray("close") << request + answer + record("STOPPED\r\r>");
        QTest::newRow("SIGTERM after late input") << QByteArray("signal") << request + answer + record("STOPPED\r\r>");
    }

    void endRecordsWhatCameAndEndsAtOnce()
    {
        QFETCH(QByteArray, end);
        QFETCH(QByteArray, traffic);
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kChildHome, home.path());
        environment.insert(kChildEnd, QString::fromLatin1(end));
        environment.insert("VANTORQ_HOME", home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QFile file(home.filePath("rawdata.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), traffic);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildHome))
        return runAsProgram();
    ShutdownTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shutdown.moc"
