#pragma once

#include "post_install/core/ShellFolders.h"

// The desktop's own folders stand for the shell's: "Desktop" is the XDG desktop folder
// (QStandardPaths::DesktopLocation), "Programs" the folder of the user's application
// entries that menus are built from (QStandardPaths::ApplicationsLocation, normally
// ~/.local/share/applications). Any other name is unknown.
class XdgShellFolders : public ShellFolders {
public:
    QString specialFolder(const QString& name) override;
};
