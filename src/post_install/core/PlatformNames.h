#pragma once

#include <QString>

// The file names and the separator that the setup writes into paths and command lines.
// This is the one place where the Windows layout and the Linux one differ, so the steps
// read the same for both.
struct PlatformNames {
    QString separator;       // between a folder and a name inside it
    QString programFile;     // what a shortcut points at, inside the program folder
    QString programCommand;  // what the setup starts, inside the program folder
    QString shortcutFile;    // the shortcut's file name, on the desktop and in the menu folder
    QString menuFolder;      // Vantorq's folder in the Programs menu

    // "\", "Vantorq.exe", "Vantorq" (the system finds the ".exe"), "Vantorq.lnk", "Vantorq".
    static PlatformNames forWindows();
    // "/", "vantorq" for both the shortcut and the start (the executable beside quillet),
    // "Vantorq.desktop" (a desktop entry in place of a shell link), "Vantorq".
    static PlatformNames forLinux();
};
