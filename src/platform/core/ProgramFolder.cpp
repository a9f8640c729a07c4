/*
 * Picks the folder from the environment, then from the application object, and last from the
 * current directory, which serves calls made before a QCoreApplication exists.
 */
#include "platform/core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

QString programFolder()
{
    const QString home = qEnvironmentVariable("VANTORQ_HOME");
    if (!home.isEmpty())
        return home;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString programFile(const QString& name)
{
    return programFolder() + QLatin1Char('/') + name;
}
