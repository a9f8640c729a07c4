/*
 * Finds the description files by handing each expected name to a search that ignores case. The
 * maker file takes two steps, first its folder and then the file in it.
 */
#include "trouble_codes/core/DescriptionFiles.h"

#include "trouble_codes/core/FindEntryIgnoringCase.h"

namespace {

QString makerFileName(const QString& makerText)
{
    // The generic entry has a file name of its own; other maker texts go in unchanged, so ABC
    // gives "DTC_codes ABC.txt".
    if (makerText == kGenericMaker)
        return QStringLiteral("DTC_codes general.txt");
    return QStringLiteral("DTC_codes ") + makerText + QStringLiteral(".txt");
}

} // namespace

QString MakerFolderPath(const QString& programFolder)
{
    return FindEntryIgnoringCase(programFolder, QStringLiteral("DTC_Codes_Table"), QDir::Dirs);
}

QString EnglishDescriptionPath(const QString& programFolder)
{
    return FindEntryIgnoringCase(programFolder, QStringLiteral("DTC_codes.txt"), QDir::Files);
}

QString MakerDescriptionPath(const QString& programFolder, const QString& makerText)
{
    return FindEntryIgnoringCase(MakerFolderPath(programFolder), makerFileName(makerText),
                                 QDir::Files);
}
