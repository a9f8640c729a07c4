/*
 * Plays the device end of a serial line with one worker thread. The thread sleeps in poll(), reads
 * what the program wrote, cuts it into commands and puts the answers into a queue ordered by due
 * time, from which they go back to the program. Other threads change the script, the queue and the
 * flood under m_mutex, and poke a pipe when the sleeping worker has to look again. Shutdown joins
 * the worker before the descriptors it polls are closed.
 */
#include "support/FakeAdapter.h"

#include "support/Patience.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Status flags are added to those already set; the descriptor flags are replaced by close-on-exec
// alone.
void setFlags(int fd, int statusFlags)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | statusFlags);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

qsizetype unreadOn(int fd)
{
    // A closed descriptor or a failed ioctl counts as nothing unread, so the question may still be
    // asked after hangUp().
    int count = 0;
    return fd >= 0 && ::ioctl(fd, FIONREAD, &count) == 0 ? count : 0;
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    // The -1 makes a second close do nothing, as when the destructor follows an explicit hangUp().
    fd = -1;
}

// Looks the termios code up in a table; a speed that is not listed gives 0.
int speedOf(speed_t code)
{
    static const std::pair<speed_t, int> speeds[] = {
        {B1200, 1200},     {B2400, 2400},     {B4800, 4800},     {B9600, 9600},    {B19200, 19200},
        {B38400, 38400},   {B57600, 57600},   {B115200, 115200}, {B230400, 230400}};
    for (const auto& [known, bitsPerSecond] : speeds) {
        if (known == code)
            return bitsPerSecond;
    }
    return 0;
}

// Polls without running events, so it may be used on any thread.
bool patiently(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kPatienceMs)
            return false;
        QThread::msleep(1);
    }
    return true;
}

} // namespace

FakeAdapter::FakeAdapter(const QString& linkName)
    : m_linkFolder(QDir::tempPath() + QStringLiteral("/vantorq-fake-XXXXXX"))
    , m_defaultReply(Reply{{0, QByteArrayLiteral("NO DATA\r\r>")}})
{
    // The line and the pipe must exist before the thread starts, since run() polls both at once.
    openPseudoTerminal(linkName);
    int wake[2];
    if (::pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0)
        qFatal("FakeAdapter: pipe2 failed: %s", strerror(errno));
    m_wakeRead = wake[0];
    m_wakeWrite = wake[1];
    m_thread = std::thread([this] { run(); });
}

FakeAdapter::~FakeAdapter()
{
    // Joins the worker, so that nothing polls the pipe any more when its ends are closed.
    hangUp();
    closeFd(m_wakeRead);
    closeFd(m_wakeWrite);
    for (auto saved = m_savedEnvironment.cbegin(); saved != m_savedEnvironment.cend(); ++saved) {
        if (saved->first)
            qputenv(saved.key().constData(), saved->second);
        else
            qunsetenv(saved.key().constData());
    }
}

QString FakeAdapter::devicePath() const
{
    return m_devicePath;
}

void FakeAdapter::pointComPort(int n)
{
    const QByteArray name = QByteArray("VANTORQ_COM") + QByteArray::number(n);
    // Only the first call for a port saves the old value; a second one would save this adapter's
    // own path.
    if (!m_savedEnvironment.contains(name))
        m_savedEnvironment.insert(name, {qEnvironmentVariableIsSet(name.constData()), qgetenv(name.constData())});
    qputenv(name.constData(), m_devicePath.toLocal8Bit());
}

void FakeAdapter::setReply(const QString& command, const Reply& chunks)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.insert(command, chunks);
}

void FakeAdapter::setDefaultReply(const Reply& chunks)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_defaultReply = chunks;
}

void FakeAdapter::setResponder(Responder responder)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_responder = std::move(responder);
}

void FakeAdapter::setRecording(bool recording)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_recording = recording;
}

void FakeAdapter::setSilent(bool silent)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = silent;
}

void FakeAdapter::sendNow(const QByteArray& bytes)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        schedule({{0, bytes}}, Clock::now());
    }
    // The worker may be sleeping towards a later chunk or without limit, and the new bytes would
    // wait as long.
    wake();
}

void FakeAdapter::startFlood(const QByteArray& pattern)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_flood = pattern;
    }
    wake();
}

void FakeAdapter::stopFlood()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // The worker finds the pattern empty on a later turn; bytes already written stay on the line.
    m_flood.clear();
}

qint64 FakeAdapter::floodedBytes() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_floodedBytes;
}

// Once the master is gone the kernel hangs up every descriptor the program holds.
void FakeAdapter::hangUp()
{
    // Must come before the lock: the worker takes m_mutex to see that it should stop, so join()
    // would wait forever.
    stop();
    const std::lock_guard<std::mutex> lock(m_mutex);
    closeFd(m_master);
    closeFd(m_ownSlave);
}

bool FakeAdapter::hungUp() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_master < 0;
}

// Looked at in the order the bytes travel, so that an answer moving on between two
// looks is caught by a later one.
bool FakeAdapter::replyOnItsWay() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // A chunk scheduled for later does not count, so a clock held by this test runs on through a
    // scripted delay and a time-out can still come.
    return unreadOn(m_master) > 0 || m_taking || chunkDue() || unreadOn(m_ownSlave) > 0;
}

qsizetype FakeAdapter::unreadByProgram() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return unreadOn(m_ownSlave);
}

bool FakeAdapter::waitUntilUnread(qsizetype bytes) const
{
    return patiently([&] { return unreadByProgram() >= bytes; });
}

bool FakeAdapter::waitForCommand(const QString& command) const
{
    return patiently([&] { return commands().contains(command); });
}

QByteArray FakeAdapter::received() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

QStringList FakeAdapter::commands() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
}

int FakeAdapter::baudRate() const
{
    // The settings belong to the line and not to one descriptor, so the adapter's own slave shows
    // the speed set through the program's.
    termios line{};
    if (m_ownSlave < 0 || ::tcgetattr(m_ownSlave, &line) != 0)
        return 0;
    return speedOf(::cfgetospeed(&line));
}

void FakeAdapter::openPseudoTerminal(const QString& linkName)
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    char name[128];
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0
        || ::ptsname_r(m_master, name, sizeof name) != 0)
        qFatal("FakeAdapter: no pseudo-terminal: %s", strerror(errno));
    // A full line then shows as EAGAIN instead of stopping the worker inside write() with m_mutex
    // held.
    setFlags(m_master, O_NONBLOCK);
    m_devicePath = m_linkFolder.filePath(linkName);
    if (!m_linkFolder.isValid() || ::symlink(name, m_devicePath.toLocal8Bit().constData()) != 0)
        qFatal("FakeAdapter: cannot link %s: %s", name, strerror(errno));

    // Raw from the start, so that CR arrives as CR whatever the program does to the line.
    m_ownSlave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios line{};
    if (m_ownSlave < 0 || ::tcgetattr(m_ownSlave, &line) != 0)
        qFatal("FakeAdapter: cannot open %s: %s", name, strerror(errno));
    ::cfmakeraw(&line);
    ::tcsetattr(m_ownSlave, TCSANOW, &line);
}

void FakeAdapter::run()
{
    bool outputBlocked = false;
    for (;;) {
        // Room to write is asked for only when there is something to write; an idle line has room,
        // and poll() would return at once each time.
        const bool wantsToWrite = outputBlocked || flooding();
        // While output is blocked the poll has no time limit, since an overdue chunk would make
        // the limit 0 and the loop spin.
        pollfd watched[2] = {{m_master, short(POLLIN | (wantsToWrite ? POLLOUT : 0)), 0},
                             {m_wakeRead, POLLIN, 0}};
        ::poll(watched, 2, wantsToWrite ? -1 : msecsUntilNextChunk());
        if (watched[1].revents & POLLIN) {
            char discard[64];
            // The read end does not block, so this empties the pipe and ends; several pokes cost
            // one turn.
            while (::read(m_wakeRead, discard, sizeof discard) > 0) {
            }
        }
        {
            // Looked at after the pipe is emptied. stop() sets the flag before it pokes, so a poke
            // swallowed above cannot hide it.
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                return;
        }
        if (watched[0].revents & POLLIN)
            readFromProgram();
        // Answers go before the flood, which gets no turn while a chunk is stuck.
        outputBlocked = !writeDueChunks();
        if (!outputBlocked && (watched[0].revents & POLLOUT))
            outputBlocked = !writeFlood();
    }
}

void FakeAdapter::readFromProgram()
{
    {
        // Set before the bytes leave the line: until the answer is scheduled they are neither
        // unread nor queued, and replyOnItsWay() would miss them.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_taking = true;
    }
    takeFromProgram();
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_taking = false;
}

void FakeAdapter::takeFromProgram()
{
    char chunk[4096];
    const ssize_t got = ::read(m_master, chunk, sizeof chunk);
    if (got <= 0)
        return;
    // Taken before any responder runs, so that the time it needs counts towards the first delay
    // instead of adding to it.
    const Clock::time_point arrived = Clock::now();
    QStringList complete;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_recording)
            m_received.append(chunk, got);
        for (ssize_t i = 0; i < got; ++i) {
            // A command may come in pieces: "at" waits in m_partialCommand until a later "z" and
            // CR complete "atz".
            if (chunk[i] == '\r') {
                complete.append(QString::fromLatin1(m_partialCommand));
                m_partialCommand.clear();
            } else {
                m_partialCommand.append(chunk[i]);
            }
        }
        if (m_recording)
            m_commands.append(complete);
    }
    // Done after the lock is released, since takeCommand() takes the same mutex, which is not
    // recursive.
    for (const QString& command : complete)
        takeCommand(command, arrived);
}

// One command at a time and in order, so that answers keep the order of their commands
// even when some come from the responder and others from the script.
void FakeAdapter::takeCommand(const QString& command, Clock::time_point arrived)
{
    Responder responder;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_silent)
            return;
        const auto scripted = m_replies.constFind(command);
        // A scripted reply wins over the responder; the default serves only when there is neither.
        if (scripted != m_replies.cend() || !m_responder) {
            schedule(scripted != m_replies.cend() ? *scripted : m_defaultReply, arrived);
            return;
        }
        // A copy, so that it can run unlocked even if setResponder() replaces the original
        // meanwhile.
        responder = m_responder;
    }
    const Reply computed = responder(command);
    const std::lock_guard<std::mutex> lock(m_mutex);
    schedule(computed, arrived);
}

// Called with m_mutex held.
void FakeAdapter::schedule(const Reply& chunks, Clock::time_point start)
{
    // Delays add up: chunks with 0, 50 and 20 ms are due 0, 50 and 70 ms after the start.
    Clock::time_point due = start;
    for (const Chunk& chunk : chunks) {
        due += std::chrono::milliseconds(chunk.delayMs);
        m_outgoing.emplace(std::make_pair(due, m_sequence++), chunk.bytes);
    }
}

// False when the program's side is full and the rest has to wait.
bool FakeAdapter::writeDueChunks()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const Clock::time_point now = Clock::now();
    while (!m_outgoing.empty() && m_outgoing.begin()->first.first <= now) {
        QByteArray& bytes = m_outgoing.begin()->second;
        const ssize_t written = ::write(m_master, bytes.constData(), size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EAGAIN)
            return false;
        // The unsent tail stays at the head of the queue: if 6 of 10 bytes went, the other 4 go
        // first next time.
        if (written >= 0 && written < bytes.size()) {
            bytes.remove(0, written);
            return false;
        }
        // Reached after a full write, and also after an error other than the two above, which
        // drops the chunk.
        m_outgoing.erase(m_outgoing.begin());
    }
    return true;
}

bool FakeAdapter::flooding() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return !m_flood.isEmpty();
}

// False when the program's side is full. A pattern written in part is not resumed:
// a flood has no shape to keep.
bool FakeAdapter::writeFlood()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_flood.isEmpty())
        return true;
    const ssize_t written = ::write(m_master, m_flood.constData(), size_t(m_flood.size()));
    // A partial write counts for what went; a failed one returns -1 and must not lower the count.
    if (written > 0)
        m_floodedBytes += written;
    return written == m_flood.size();
}

// Called with m_mutex held.
bool FakeAdapter::chunkDue() const
{
    return !m_outgoing.empty() && m_outgoing.begin()->first.first <= Clock::now();
}

int FakeAdapter::msecsUntilNextChunk() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_outgoing.empty())
        return -1;
    // Rounded up: a chunk 0.4 ms away gives 1, where 0 would make poll() spin until it is due.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(m_outgoing.begin()->first.first - Clock::now());
    // An overdue chunk gives a negative wait, which poll() would take for no limit, so it is
    // raised to 0.
    return int(std::clamp<qint64>(wait.count(), 0, INT_MAX));
}

void FakeAdapter::wake()
{
    // The value means nothing. If the pipe is full the write fails, but the bytes already in it
    // wake the worker just as well.
    const char poke = 0;
    [[maybe_unused]] const ssize_t ignored = ::write(m_wakeWrite, &poke, 1);
}

void FakeAdapter::stop()
{
    // The destructor comes here again after an explicit hangUp(), and a thread can be joined only
    // once.
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    wake();
    m_thread.join();
}
