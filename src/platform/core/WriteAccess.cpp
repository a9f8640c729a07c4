/*
 * Answers from both the process's own access and the file's write bits.
 */
#include "platform/core/WriteAccess.h"

#include <QFileInfo>

namespace WriteAccess {

bool allowsWriting(const QFileInfo& info)
{
    const QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // The superuser passes isWritable even on mode 0444; the missing write bits then refuse it.
    return info.isWritable() && (info.permissions() & anyWrite);
}

}
