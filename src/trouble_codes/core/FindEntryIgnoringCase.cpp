/*
 * Finds a file or folder by name where the file system may tell case apart, by listing the folder
 * and comparing names in two passes.
 */
#include "trouble_codes/core/FindEntryIgnoringCase.h"

#include <QFileInfo>

namespace {

bool leavesFolder(const QString& name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String(".."));
}

} // namespace

QString FindEntryIgnoringCase(const QString& folder, const QString& name, QDir::Filters kind)
{
    if (folder.isEmpty() || name.isEmpty() || leavesFolder(name))
        return QString();
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(kind | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    // The exact spelling needs its own pass: with "ABC.txt" and "abc.txt" present, a search for
    // "abc.txt" could otherwise stop at "ABC.txt".
    if (entries.contains(name))
        return dir.filePath(name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}
