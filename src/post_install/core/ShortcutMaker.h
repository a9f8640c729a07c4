#pragma once

#include <QString>

// Everything a shortcut of the setup carries: no arguments, icon, description or hot key.
struct ShortcutProperties {
    QString path;              // the shortcut file itself
    QString targetPath;        // the program it starts
    QString workingDirectory;
    int windowStyle = 0;       // the shell's window style number for the started program
};

class ShortcutMaker {
public:
    virtual ~ShortcutMaker() = default;
    // Creates the shortcut file, replacing one of that name. False when it cannot be
    // written, for instance because its folder does not exist (no folder is created).
    virtual bool save(const ShortcutProperties& shortcut) = 0;
};
