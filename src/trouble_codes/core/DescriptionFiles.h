#pragma once

#include <QString>

// Where the description files lie: the English lines common to all makers in the program
// folder, one Japanese file per maker in the folder DTC_Codes_Table beside it. Folder and
// file names are matched without regard to case. Each function gives an empty path when
// the file or folder is missing.

// The maker text of the generic entry, which reads the general maker file.
inline const QString kGenericMaker = QStringLiteral("汎用");

QString MakerFolderPath(const QString& programFolder);
QString EnglishDescriptionPath(const QString& programFolder);
// The maker text is used as it stands (upper case for makers chosen from the list); one
// that holds a path separator or ".." names no file.
QString MakerDescriptionPath(const QString& programFolder, const QString& makerText);
