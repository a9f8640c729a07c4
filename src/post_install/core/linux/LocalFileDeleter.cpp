/*
 * Deletes one file by path and passes on QFile's result.
 */
#include "post_install/core/linux/LocalFileDeleter.h"

#include <QFile>

bool LocalFileDeleter::deleteFile(const QString& path)
{
    return QFile::remove(path);
}
