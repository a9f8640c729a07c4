/*
 * Maps two folder names, compared with case, to Qt's writable locations and gives an empty string
 * for others.
 */
#include "post_install/core/linux/XdgShellFolders.h"

#include <QStandardPaths>

QString XdgShellFolders::specialFolder(const QString& name)
{
    if (name == QLatin1String("Desktop"))
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (name == QLatin1String("Programs"))
        return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    return QString();
}
