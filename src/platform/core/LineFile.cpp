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

// A traffic record is written twice per request, so this stays at a handful of
// system calls: open, look at the mark, write, close.
int openForWriting(const QString& path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | flags);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    struct stat folder {};
    const QByteArray folderName = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(folderName.constData(), &folder) != 0 || (folder.st_mode & kAnyWrite) == 0)
        return -1;
    return ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_CREAT | flags, 0666);
}

bool markedReadOnly(int fd)
{
    struct stat file {};
    return ::fstat(fd, &file) != 0 || (file.st_mode & kAnyWrite) == 0;
}

// The mark is looked at before anything of the file is changed, emptying included.
bool writeLine(const QString& path, const QString& line, int flags, bool empty)
{
    const int fd = openForWriting(path, flags);
    if (fd < 0)
        return false;
    bool written = false;
    if (!markedReadOnly(fd) && (!empty || ::ftruncate(fd, 0) == 0)) {
        const QByteArray bytes = Cp932::encode(line) + QByteArrayLiteral("\r\n");
        written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    }
    ::close(fd);
    return written;
}
}

bool appendLine(const QString& path, const QString& line)
{
    return writeLine(path, line, O_APPEND, false);
}

bool startWithLine(const QString& path, const QString& line)
{
    return writeLine(path, line, 0, true);
}

}
