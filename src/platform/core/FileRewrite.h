#pragma once

#include <QByteArray>
#include <QString>

// Gives a file new content as a whole. Where the folder may be written, the new content
// goes to a file beside the old one that is then renamed over it, so a failure halfway
// (a full disk) leaves the old file whole. Where only the file may be written (a
// system-wide install that leaves the user the file but not its folder), it is
// overwritten in place. A file or folder that nobody may write to is left alone even
// by the superuser (see WriteAccess). True when the file holds the content afterwards.
namespace FileRewrite {
bool rewrite(const QString& path, const QByteArray& content);
}
