#include "platform/core/WriteAccess.h"

#include <QFileInfo>

namespace WriteAccess {

bool allowsWriting(const QFileInfo& info)
{
    const QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & anyWrite);
}

bool mayWrite(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists())
        return allowsWriting(file);
    return allowsWriting(QFileInfo(file.absolutePath()));
}

}
