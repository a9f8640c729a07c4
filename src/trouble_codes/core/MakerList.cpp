/*
 * Turns the file names of the maker folder into entries of the maker list. MakerFileNames lists
 * and sorts the names, MakerListEntriesFrom reduces each to its entry and drops those that give
 * none, and MakerListEntries chains the two.
 */
#include "trouble_codes/core/MakerList.h"

#include "trouble_codes/core/DescriptionFiles.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace {

constexpr int kExtensionLength = 4;

bool precedes(const QString& a, const QString& b)
{
    // Names equal but for case fall back to their own spelling, because std::sort does not keep
    // the order of equal elements.
    const int folded = a.toUpper().compare(b.toUpper());
    return folded != 0 ? folded < 0 : a < b;
}

std::optional<QString> makerEntry(const QString& fileName)
{
    if (fileName.size() < kExtensionLength)
        return std::nullopt;
    // "12 abc.txt" becomes "12 abc", then "abc", then "ABC". Only the first blank cuts, so "1 a
    // b.txt" gives "A B".
    QString maker = fileName.chopped(kExtensionLength);
    const int blank = maker.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        maker = maker.mid(blank + 1);
    maker = maker.toUpper();
    if (maker == QLatin1String("GENERAL"))
        return std::nullopt;
    return maker;
}

} // namespace

QStringList MakerFileNames(const QString& programFolder)
{
    const QString folder = MakerFolderPath(programFolder);
    // QDir takes an empty path as the current directory, whose files would otherwise be listed as
    // makers.
    if (folder.isEmpty())
        return {};
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    std::sort(names.begin(), names.end(), precedes);
    return names;
}

QStringList MakerListEntriesFrom(const QStringList& fileNames)
{
    QStringList entries;
    for (const QString& name : fileNames) {
        if (const std::optional<QString> entry = makerEntry(name))
            entries << *entry;
    }
    return entries;
}

QStringList MakerListEntries(const QString& programFolder)
{
    return MakerListEntriesFrom(MakerFileNames(programFolder));
}
