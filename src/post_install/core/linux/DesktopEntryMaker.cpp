/*
 * Writes the entry through QSaveFile, which replaces the target only on commit.
 */
#include "post_install/core/linux/DesktopEntryMaker.h"

#include "post_install/core/linux/DesktopEntry.h"

#include <QFile>
#include <QSaveFile>

namespace {
constexpr QFile::Permissions kExecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
    | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
}

bool DesktopEntryMaker::save(const ShortcutProperties& shortcut)
{
    QSaveFile file(shortcut.path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(DesktopEntry::text(shortcut).toUtf8());
    // A failed write is remembered and makes commit return false, so write itself needs no check.
    if (!file.commit())
        return false;
    return QFile::setPermissions(shortcut.path, kExecutable);
}
