/*
 * Talks to the adapter's line with plain system calls. The constructor opens the device and
 * switches it to raw mode, after which each roundTrip writes one command and collects bytes until
 * the prompt; appendRecord is independent of the line.
 */
#include "BareClient.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr int kSilenceMs = 1000;
}

BareClient::BareClient(const QString& device)
{
    m_fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios line{};
    if (m_fd < 0 || ::tcgetattr(m_fd, &line) != 0)
        return;
    ::cfmakeraw(&line);
    ::tcsetattr(m_fd, TCSANOW, &line);
}

BareClient::~BareClient()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray BareClient::roundTrip(const QByteArray& command)
{
    const QByteArray request = command + '\r';
    if (::write(m_fd, request.constData(), size_t(request.size())) != request.size())
        return {};
    QByteArray reply;
    char chunk[4096];
    // A reply may arrive in several pieces, so reading goes on until the prompt is among the bytes
    // gathered.
    while (!reply.contains('>')) {
        pollfd entry{m_fd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, kSilenceMs);
        if (ready < 0 && errno == EINTR)
            continue;
        // The limit applies to each wait, not to the whole reply: every piece that arrives starts
        // a new second.
        if (ready <= 0)
            return {};
        const ssize_t got = ::read(m_fd, chunk, sizeof chunk);
        if (got <= 0)
            return {};
        reply.append(chunk, got);
    }
    return reply;
}

bool BareClient::appendRecord(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(fd);
    return written;
}
