/*
 * Starts a command line as a detached process and later tells from its process id alone whether it
 * still runs. The id that start returns comes back through activate, which first tries to reap the
 * process and only then probes it.
 */
#include "post_install/core/linux/DetachedProcessLauncher.h"

#include "post_install/core/linux/CommandLine.h"

#include <QFile>
#include <QProcess>

#include <cerrno>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

namespace {

bool reapedOurChild(pid_t pid)
{
    int status = 0;
    // WNOHANG gives 0 while a child still runs and -1 when it is not ours; neither counts as
    // reaped.
    return waitpid(pid, &status, WNOHANG) == pid;
}

bool exists(pid_t pid)
{
    // EPERM means the process exists but may not be signalled by us.
    return kill(pid, 0) == 0 || errno == EPERM;
}

// The state letter follows the last ')' of /proc/<pid>/stat, since the program name
// before it may itself hold blanks and brackets.
bool isZombie(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size())
        return false;
    const char state = line.at(close + 2);
    return state == 'Z' || state == 'X';
}

}

std::optional<ProcessLauncher::TaskId> DetachedProcessLauncher::start(const QString& commandLine, WindowState)
{
    const CommandLine command = CommandLine::parse(commandLine);
    if (command.program.isEmpty())
        return std::nullopt;
    qint64 pid = 0;
    if (!QProcess::startDetached(command.program, command.arguments, QString(), &pid) || pid <= 0)
        return std::nullopt;
    return pid;
}

bool DetachedProcessLauncher::activate(TaskId task)
{
    const auto pid = static_cast<pid_t>(task);
    // Zero and negative ids would address process groups or several children.
    if (pid <= 0 || reapedOurChild(pid))
        return false;
    return exists(pid) && !isZombie(pid);
}
