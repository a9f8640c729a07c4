#pragma once

#include <QString>
#include <QStringList>

// The maker entries that follow the generic entry in the maker list, one per file of the
// maker folder (subfolders and hidden files are not listed): the file name without its
// last four characters, the text after its first blank (or all of it), in upper case.
// "GENERAL" gives no entry, nor does a name shorter than four characters.
// The files are taken in name order without regard to case (names compared in upper case,
// as a Windows file list orders them; names equal but for case in their own order).
// A missing maker folder gives no entries.
QStringList MakerListEntries(const QString& programFolder);

// The same in two steps: the maker folder's file names in list order, and the entries
// those names give.
QStringList MakerFileNames(const QString& programFolder);
QStringList MakerListEntriesFrom(const QStringList& fileNames);
