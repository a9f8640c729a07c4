#pragma once

#include <QString>
#include <QtGlobal>

// A reply's data bytes as a number. The text must start with "&h" or "&H"; the rest is read
// in groups of two characters, the first group being the most significant, and only 2, 4 or
// 6 characters make a number (anything else gives 0). A group counts its leading hex digits
// (blanks, tabs and line feeds skipped, 0 when it starts with anything else), so "4G" is 4
// and "G4" is 0. The result lies between 0 and 16777215; it never fails.
qint32 HexToLong(const QString& text);
