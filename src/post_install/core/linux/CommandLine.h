#pragma once

#include <QString>
#include <QStringList>

// A command line taken apart into the program and its arguments the way Windows reads an
// unquoted one: the program is the shortest leading run of words that names a program
// that can be run (a path, or a name found in PATH), so a folder with blanks in its name
// needs no quotes. A line that begins with a quote, or names no such program, is split
// at blanks with the usual quoting rules.
struct CommandLine {
    QString program;
    QStringList arguments;

    static CommandLine parse(const QString& line);
};
