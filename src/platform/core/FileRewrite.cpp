#include "platform/core/FileRewrite.h"

#include "platform/core/WriteAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace FileRewrite {

namespace {

bool replaceThroughTemporary(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Without a commit the destructor throws the new text away.
    return file.write(content) == content.size() && file.commit();
}

// Read-write so that opening does not empty the file: what fails before the first
// write leaves it as it was.
bool overwriteInPlace(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    return file.write(content) == content.size() && file.resize(content.size());
}

} // namespace

bool rewrite(const QString& path, const QByteArray& content)
{
    const QFileInfo file(path);
    const bool exists = file.exists();
    if (exists && !WriteAccess::allowsWriting(file))
        return false;
    if (WriteAccess::allowsWriting(QFileInfo(file.absolutePath())))
        return replaceThroughTemporary(path, content);
    return exists && overwriteInPlace(path, content);
}

} // namespace FileRewrite
