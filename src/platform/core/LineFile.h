#pragma once

#include <QString>

// The program's own text files (traffic, data logs): each line CP932 text and CR LF,
// the file opened and closed around every write so it is complete on disk even if
// the program ends abruptly. A file or folder that nobody may write to is left alone
// even by the superuser, the way the read-only mark works for these files. A line is
// written whole or not at all: when the disk takes only part of it, that part is cut
// off again. Failures are not reported beyond the result.
namespace LineFile {

// Adds one line at the end, creating the file when it is missing.
bool appendLine(const QString& path, const QString& line);

enum class NewFile { Created, NameTaken, Failed };

// Creates the file with this one line, only when nothing of that name exists yet: a file
// that is there already is never opened, so no earlier file can be emptied by mistake.
NewFile createWithLine(const QString& path, const QString& line);

}
