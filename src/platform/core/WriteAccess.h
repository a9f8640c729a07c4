#pragma once

#include <QString>

class QFileInfo;

// Whether the program may write a file. A file or folder that nobody may write to is
// left alone even by the superuser, the way the read-only mark works for the files
// this program has always written.
namespace WriteAccess {
bool allowsWriting(const QFileInfo& info);
}
