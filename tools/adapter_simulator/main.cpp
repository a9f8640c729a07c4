// A car with an ELM327 adapter, for trying Vantorq without either: answers on a
// pseudo-terminal until it is interrupted or terminated.
//   vantorq-adapter-simulator [--reply-delay MS]
// The first line on standard output is the device to point a COM port at.
#include "SimulatedCar.h"
#include "support/FakeAdapter.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <signal.h>
#include <cstdio>

namespace {

// A real adapter on an older protocol takes tens of milliseconds per reading; answering
// at once would make the polling run flat out and the traffic file grow by megabytes.
constexpr int kDefaultReplyDelayMs = 30;

int replyDelayFromArguments(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Answers like an ELM327 adapter on a running car."));
    parser.addHelpOption();
    const QCommandLineOption delay(QStringLiteral("reply-delay"),
                                   QStringLiteral("Milliseconds from a command to its answer (default %1).")
                                       .arg(kDefaultReplyDelayMs),
                                   QStringLiteral("ms"), QString::number(kDefaultReplyDelayMs));
    parser.addOption(delay);
    parser.process(app);
    bool ok = false;
    const int ms = parser.value(delay).toInt(&ok);
    if (!ok || ms < 0)
        parser.showHelp(2);
    return ms;
}

// Blocked before any thread starts, so every thread inherits the mask and the signals
// wait for sigwait instead of killing the process before the device link is removed.
sigset_t blockEndingSignals()
{
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    return ending;
}

} // namespace

int main(int argc, char* argv[])
{
    const sigset_t ending = blockEndingSignals();
    QCoreApplication app(argc, argv);
    const int replyDelayMs = replyDelayFromArguments(app);

    SimulatedCar car;
    FakeAdapter adapter(QStringLiteral("ttyVantorq"));
    adapter.setRecording(false);
    // Only the adapter's thread calls this, so the car needs no lock of its own.
    adapter.setResponder([&car, replyDelayMs](const QString& command) {
        return FakeAdapter::Reply{{replyDelayMs, car.reply(command)}};
    });

    // The hint first: whoever reads the device line may start talking at once.
    const QByteArray device = adapter.devicePath().toLocal8Bit();
    std::fprintf(stderr,
                 "Adapter simulator ready. Start Vantorq with VANTORQ_COM1=%s and connect on COM1.\n"
                 "Interrupt (Ctrl+C) to end it.\n",
                 device.constData());
    std::printf("%s\n", device.constData());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&ending, &signal);
    return 0;
}
