// Closing the window while a request waits: the process ends as soon as the request
// lets events run, and the reply is never recorded. Only a real process can show
// that, so the test runs itself again as the program.
#include "main_window/ui/VantorqApp.h"
#include "platform/core/Clock.h"
#include "platform/core/Cp932.h"
#include "support/FakeAdapter.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
const char* const kChildHome = "VANTORQ_SHUTDOWN_TEST_HOME";
constexpr int kSurvived = 3;

// The program, closed by its user while "0101" waits for its reply.
int runAsProgram()
{
    FakeAdapter adapter;
    adapter.pointComPort(1);
    adapter.setReply("0101", {{400, "41 01 00 07 65 04 \r\r>"}});
    SystemClock clock;
    VantorqApp app({clock, [] { QCoreApplication::processEvents(); }, {},
                    [](QWidget*) { return [](MsgKind, const QString&) { return MsgAnswer::Ok; }; },
                    [](const QUrl&) {}, {}, {}});
    app.window.show();
    app.port.setPortOpen(true);
    QTimer::singleShot(50, &app.window, [&] { app.window.close(); });
    app.link.SendCommand("0101");
    return kSurvived;
}
}

class ShutdownTest : public QObject {
    Q_OBJECT
private slots:
    void closeDuringARequestEndsAtOnce()
    {
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kChildHome, home.path());
        environment.insert("VANTORQ_HOME", home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QFile traffic(home.filePath("rawdata.txt"));
        QVERIFY(traffic.open(QIODevice::ReadOnly));
        QCOMPARE(traffic.readAll(), Cp932::encode(QStringLiteral("←0101")) + "\r\n");
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(kChildHome)) {
        QApplication app(argc, argv);
        return runAsProgram();
    }
    QApplication app(argc, argv);
    ShutdownTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shutdown.moc"
