#pragma once

#include <QString>

// The user's special folders by their shell names ("Desktop", "Programs").
class ShellFolders {
public:
    virtual ~ShellFolders() = default;
    // The folder's path without a trailing separator; empty for a name the shell does not know.
    virtual QString specialFolder(const QString& name) = 0;
};
