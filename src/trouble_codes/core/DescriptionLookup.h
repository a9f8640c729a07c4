#pragma once

#include <QString>

// The text for the description box when a code list item is selected. The key is the first
// five characters of the item (so P0131* searches P0131). The lines of the English file
// that contain the key come under "-----英語表記（全メーカー共通）-----", then an empty line,
// then the lines of the maker's file under "-----日本語表記（" + maker + "）-----"; every line
// ends with CR LF. When neither file has a matching line (missing files included) the text
// is the not-found message alone.
QString DescriptionLookup(const QString& programFolder, const QString& makerText,
                          const QString& listItem);
