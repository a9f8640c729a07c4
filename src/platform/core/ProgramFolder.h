#pragma once

#include <QString>

// The folder the program's own files live in: the one named by VANTORQ_HOME when that is
// set and not empty (tests point it at a temporary folder), else the executable's folder.
// The environment is read on every call.
QString programFolder();

// A file in the program folder: the folder, "/" and the name.
QString programFile(const QString& name);
