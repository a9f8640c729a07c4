#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// 0 to 15 for the ASCII hex digits 0-9, A-F and a-f; nullopt for any other character
// (full-width digits included, which the adapter never sends).
std::optional<int> HexDigitValue(QChar c);

// True when the text is not empty and holds hex digits only.
bool IsHexText(const QString& text);

// The text read as a hex number the way the adapter's replies have always been read:
// the hex digits at its start count, blanks, tabs and line feeds are skipped wherever
// they stand, reading stops at the first other character (a carriage return included),
// and no digit gives 0. Nullopt when the digits overflow 32 bits.
std::optional<quint32> LeadingHexValue(QStringView text);
