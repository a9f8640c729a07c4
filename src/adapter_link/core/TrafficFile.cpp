#include "adapter_link/core/TrafficFile.h"

#include "platform/core/Cp932.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

// Every request writes two records, so this stays at a handful of system calls:
// open for appending, look at the mark, write, close.
int openForAppend(const QByteArray& path)
{
    int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    struct stat folder {};
    const QByteArray folderPath = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    if (::stat(folderPath.constData(), &folder) != 0 || (folder.st_mode & kAnyWrite) == 0)
        return -1;
    return ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
}

bool markedReadOnly(int fd)
{
    struct stat file {};
    return ::fstat(fd, &file) != 0 || (file.st_mode & kAnyWrite) == 0;
}
}

TrafficFile::TrafficFile(QString path) : m_path(std::move(path)) {}

void TrafficFile::append(const QString& record) const
{
    const int fd = openForAppend(QFile::encodeName(m_path));
    if (fd < 0)
        return;
    // A file nobody may write to keeps what it holds, even for the superuser.
    if (!markedReadOnly(fd)) {
        const QByteArray bytes = Cp932::encode(record) + QByteArrayLiteral("\r\n");
        const ssize_t written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
        (void)written;
    }
    ::close(fd);
}
