#include "main_window/core/modGeneral.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

// A folder or a plain file of that name; "name/" is found only when it is a folder.
bool entryExists(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

bool makeFolder(const QString& path)
{
    return !path.isEmpty() && QDir().mkdir(path);
}

// Each prefix of `path` that ends at a "/" (the root "/" first for an absolute path) is
// created when missing; the walk goes on past a failure so that it does what it can.
bool createAlongPath(QString path)
{
    const QChar separator = QLatin1Char('/');
    if (!path.endsWith(separator))
        path += separator;
    bool allMade = true;
    for (qsizetype end = path.indexOf(separator); end >= 0;
         end = path.indexOf(separator, end + 2)) {
        const QString prefix = path.left(end + 1);
        if (!entryExists(prefix) && !makeFolder(prefix))
            allMade = false;
    }
    return allMade;
}

} // namespace

bool EnsureFolder(const QString& path)
{
    try {
        if (entryExists(path))
            return true;
        if (makeFolder(path))
            return true;
        return createAlongPath(path);
    } catch (...) {
        return false;
    }
}
