#include "platform/ui/TerminationSignal.h"

#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The handler may only write to a descriptor; the window thread reads the other end.
int g_wakeFds[2] = {-1, -1};
}

TerminationSignal::TerminationSignal(QWidget& window) : m_window(window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_wakeFds) != 0)
        return;
    m_notifier = new QSocketNotifier(g_wakeFds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        while (::read(g_wakeFds[1], &byte, 1) > 0) {
        }
        m_window.close();
    });
    struct sigaction action {};
    action.sa_handler = &TerminationSignal::onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

TerminationSignal::~TerminationSignal()
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    ::sigaction(SIGTERM, &action, nullptr);
    for (int& fd : g_wakeFds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void TerminationSignal::onSignal(int)
{
    const char byte = 1;
    // Nothing can be done about a full socket: a wake-up is waiting already.
    [[maybe_unused]] const ssize_t written = ::write(g_wakeFds[0], &byte, 1);
}
