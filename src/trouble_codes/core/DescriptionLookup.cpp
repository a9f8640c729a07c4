/*
 * Turns a chosen list item into the description text to show. The start of the item is the key for
 * both the English and the maker file, and the matching lines of each go under a heading of their
 * own.
 */
#include "trouble_codes/core/DescriptionLookup.h"

#include "trouble_codes/core/DescriptionFile.h"
#include "trouble_codes/core/DescriptionFiles.h"

#include <QStringList>

namespace {

constexpr int kKeyLength = 5;
const QString kLineEnd = QStringLiteral("\r\n");

QString section(const QString& heading, const QStringList& lines)
{
    QString text = heading + kLineEnd;
    for (const QString& line : lines)
        text += line + kLineEnd;
    return text;
}

QString notFoundText()
{
    return QStringLiteral("情報がみつかりませんでした。") + kLineEnd
        + QStringLiteral("自動車メーカー特有のDTCコードですので、インターネット等で検索してみてください。");
}

} // namespace

QString DescriptionLookup(const QString& programFolder, const QString& makerText,
                          const QString& listItem)
{
    // "P0100 text" gives "P0100"; a shorter item is used whole.
    const QString key = listItem.left(kKeyLength);
    const QStringList english = MatchingLines(EnglishDescriptionPath(programFolder), key);
    const QStringList maker =
        MatchingLines(MakerDescriptionPath(programFolder, makerText), key);
    // One file with a match is enough; the other section then shows just its heading.
    if (english.isEmpty() && maker.isEmpty())
        return notFoundText();
    return section(QStringLiteral("-----英語表記（全メーカー共通）-----"), english) + kLineEnd
        + section(QStringLiteral("-----日本語表記（") + makerText + QStringLiteral("）-----"),
                  maker);
}
