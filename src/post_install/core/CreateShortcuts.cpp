/*
 * Replaces the desktop and menu shortcuts in two passes over one list of paths: old files are
 * deleted first, then new ones are saved. A folder the shell does not know leaves an empty path in
 * the list, and both passes skip it. The results of deleting and saving are not looked at, so a
 * missing old file is no obstacle.
 */
#include "post_install/core/CreateShortcuts.h"

#include <QStringList>

namespace {

// The shell's number for "show the window restored".
constexpr int kWindowStyle = 4;

// A folder the shell does not know gives no path at all, rather than one at the root.
QString inFolder(const QString& folder, const QStringList& names, const QString& separator)
{
    if (folder.isEmpty())
        return QString();
    QStringList parts{folder};
    parts << names;
    // "C:\Menu", "Vantorq" and "Vantorq.lnk" become "C:\Menu\Vantorq\Vantorq.lnk". The folder must
    // not end in a separator, or it would be doubled.
    return parts.join(separator);
}

QStringList shortcutPaths(ShellFolders& folders, const PlatformNames& names)
{
    return {inFolder(folders.specialFolder(QStringLiteral("Desktop")), {names.shortcutFile}, names.separator),
            inFolder(folders.specialFolder(QStringLiteral("Programs")), {names.menuFolder, names.shortcutFile},
                     names.separator)};
}

QString targetIn(const QString& programFolder, const PlatformNames& names)
{
    // A root such as "C:\" already ends in the separator, and a second one must not follow.
    const QString separator = programFolder.endsWith(names.separator) ? QString() : names.separator;
    return programFolder + separator + names.programFile;
}

}

void CreateShortcuts(const QuilletSystem& system, const PlatformNames& names, const QString& programFolder)
{
    const QStringList paths = shortcutPaths(system.folders, names);
    for (const QString& path : paths) {
        if (!path.isEmpty())
            system.files.deleteFile(path);
    }
    const QString target = targetIn(programFolder, names);
    for (const QString& path : paths) {
        // Variables are expanded after the target is joined, so programFolder may contain %NAME%
        // parts. The shortcut's own path is used as it stands.
        if (!path.isEmpty())
            system.shortcuts.save({path, system.environment.expand(target),
                                   system.environment.expand(programFolder), kWindowStyle});
    }
}
