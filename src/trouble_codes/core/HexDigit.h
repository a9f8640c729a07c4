#pragma once

#include <QChar>
#include <QString>

#include <optional>

// 0 to 15 for the ASCII hex digits 0-9, A-F and a-f; nullopt for any other character
// (full-width digits included, which the adapter never sends).
std::optional<int> HexDigitValue(QChar c);

// True when the text is not empty and holds hex digits only.
bool IsHexText(const QString& text);
