#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

// An adapter at the far end of a pseudo-terminal. The program opens devicePath()
// (pointComPort() routes a COM port there) and talks real termios serial I/O to it.
//
// Every byte received is recorded; what comes in is cut into commands at CR, and each
// command is answered from the script: a list of chunks, each written a given time after
// the one before it (the first one after the command arrived). A reply whose chunks are
// still due does not hold up reading, so a late answer can come after the answer to a
// later command. An empty chunk list means silence.
//
// The adapter keeps a slave descriptor of its own open, so the program may close and
// reopen the port without the line hanging up; hangUp() closes it for real.
//
// devicePath() is a symbolic link to the pseudo-terminal in a folder of this adapter's
// own. QSerialPort names its lock file after the path it opens, and pseudo-terminal
// numbers are reused as soon as a line hangs up, so under /dev/pts a test running in
// parallel could find its fresh line "locked" by a port another test has not closed yet.
//
// A responder computes answers that a fixed script cannot give (an echo that can be
// switched off, values that change). It is asked for commands without a scripted reply,
// on the adapter's own thread and without the adapter's lock held, so it may call back
// into the adapter; whatever it touches besides that is its own business to guard.
class FakeAdapter
{
public:
    struct Chunk {
        int delayMs;
        QByteArray bytes;
    };
    using Reply = QList<Chunk>;
    using Responder = std::function<Reply(const QString& command)>;

    // linkName: the file name of devicePath() inside the adapter's own folder.
    explicit FakeAdapter(const QString& linkName = QStringLiteral("ttyFAKE"));
    ~FakeAdapter();
    FakeAdapter(const FakeAdapter&) = delete;
    FakeAdapter& operator=(const FakeAdapter&) = delete;

    QString devicePath() const;
    // Sets VANTORQ_COMn to devicePath(); the destructor puts back what was there.
    void pointComPort(int n);

    // command: the text the program sent, without its CR.
    void setReply(const QString& command, const Reply& chunks);
    // For commands without a reply of their own; "NO DATA\r\r>" to begin with.
    void setDefaultReply(const Reply& chunks);
    // Consulted before the default reply; an empty function puts the default back in charge.
    void setResponder(Responder responder);
    // A long-running adapter would otherwise keep every byte and command it ever got;
    // while off, received() and commands() stop growing.
    void setRecording(bool recording);
    // While silent, commands are recorded but get no answer.
    void setSilent(bool silent);
    void sendNow(const QByteArray& bytes);
    // Writes the pattern again and again, as fast as the line takes it, until stopped:
    // an adapter gone mad that never sends its prompt. Only the count of bytes written
    // is kept, so a long flood costs this side no memory.
    void startFlood(const QByteArray& pattern);
    void stopFlood();
    qint64 floodedBytes() const;
    // Closes the line as an unplugged adapter would: the program's descriptor hangs up.
    void hangUp();
    bool hungUp() const;

    // True while something is on its way between the program and this adapter: a command
    // this side has not read or not yet answered, a chunk that is due but not written, or
    // bytes the program has not read.
    bool replyOnItsWay() const;
    // Bytes that have reached the program's side of the line and wait there unread.
    qsizetype unreadByProgram() const;
    // Blocks, without running events, until at least `bytes` wait unread on the program's
    // side; false if they never came.
    bool waitUntilUnread(qsizetype bytes) const;
    // Blocks until the command has come (recording on); false if it never came.
    bool waitForCommand(const QString& command) const;

    QByteArray received() const;
    QStringList commands() const;
    // The line speed the program has set, as the device sees it.
    int baudRate() const;

private:
    using Clock = std::chrono::steady_clock;

    void openPseudoTerminal(const QString& linkName);
    void run();
    void readFromProgram();
    void takeFromProgram();
    void takeCommand(const QString& command, Clock::time_point arrived);
    void schedule(const Reply& chunks, Clock::time_point start);
    bool writeDueChunks();
    bool flooding() const;
    bool writeFlood();
    int msecsUntilNextChunk() const;
    bool chunkDue() const;
    void wake();
    void stop();

    int m_master = -1;
    int m_ownSlave = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    QTemporaryDir m_linkFolder;
    QString m_devicePath;

    mutable std::mutex m_mutex;
    QHash<QString, Reply> m_replies;
    Reply m_defaultReply;
    Responder m_responder;
    bool m_silent = false;
    bool m_recording = true;
    QByteArray m_received;
    QByteArray m_partialCommand;
    QStringList m_commands;
    bool m_taking = false; // between reading the program's bytes and scheduling the answers
    // Due time -> bytes; the sequence number keeps chunks due at the same moment in order.
    std::map<std::pair<Clock::time_point, quint64>, QByteArray> m_outgoing;
    quint64 m_sequence = 0;
    QByteArray m_flood;
    qint64 m_floodedBytes = 0;
    bool m_stopping = false;

    QHash<QByteArray, std::pair<bool, QByteArray>> m_savedEnvironment;
    std::thread m_thread;
};
