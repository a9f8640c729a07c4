#include "platform/core/LineFile.h"

#include "platform/core/Cp932.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LineFile {

namespace {
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

bool folderMarkedReadOnly(const QString& path)
{
    struct stat folder {};
    const QByteArray folderName = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::stat(folderName.constData(), &folder) != 0 || (folder.st_mode & kAnyWrite) == 0;
}

// A traffic record is written twice per request, so this stays at a handful of
// system calls: open, look at the mark (the superuser only), find the end, write, close.
int openForAppending(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_APPEND);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    if (folderMarkedReadOnly(path))
        return -1;
    return ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_CREAT | O_APPEND, 0666);
}

bool markedReadOnly(int fd)
{
    // Without the superuser's override the open itself has already refused a file that
    // nobody may write to, so only the superuser pays for looking at the mark.
    static const bool openHonoursMark = ::geteuid() != 0;
    if (openHonoursMark)
        return false;
    struct stat file {};
    return ::fstat(fd, &file) != 0 || (file.st_mode & kAnyWrite) == 0;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// A line is in the file whole or not at all: a full disk or a size limit may take only
// the front of it, and that front would run into the next line. What a failed write
// left is cut off again, back to the length the file had before.
bool writeLine(int fd, const QString& line)
{
    const QByteArray bytes = Cp932::encode(line) + QByteArrayLiteral("\r\n");
    const off_t before = ::lseek(fd, 0, SEEK_END);
    if (before < 0)
        return false;
    if (writeAll(fd, bytes))
        return true;
    while (::ftruncate(fd, before) != 0 && errno == EINTR) {
    }
    return false;
}
}

bool appendLine(const QString& path, const QString& line)
{
    const int fd = openForAppending(path);
    if (fd < 0)
        return false;
    // The mark is looked at before anything of the file is changed.
    const bool written = !markedReadOnly(fd) && writeLine(fd, line);
    ::close(fd);
    return written;
}

NewFile createWithLine(const QString& path, const QString& line)
{
    if (folderMarkedReadOnly(path))
        return NewFile::Failed;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_CREAT | O_EXCL, 0666);
    if (fd < 0)
        return errno == EEXIST ? NewFile::NameTaken : NewFile::Failed;
    const bool written = writeLine(fd, line);
    ::close(fd);
    // The file is this call's own (nothing was there), so a file without its line goes
    // again rather than stand as an empty one that nobody will write to.
    if (!written)
        ::unlink(name.constData());
    return written ? NewFile::Created : NewFile::Failed;
}

}
