#pragma once

#include "post_install/core/QuilletSystem.h"
#include "post_install/core/linux/DesktopEntryMaker.h"
#include "post_install/core/linux/DetachedProcessLauncher.h"
#include "post_install/core/linux/LinuxOsVersion.h"
#include "post_install/core/linux/LinuxRegistry.h"
#include "post_install/core/linux/LocalFileDeleter.h"
#include "post_install/core/linux/ProcessEnvironmentStrings.h"
#include "post_install/core/linux/XdgShellFolders.h"

// The system the setup runs on here: every part of it, owned in one place.
class LinuxQuilletSystem {
public:
    // The setup's view of these parts, with the waits, the event pump and the error
    // box given by the caller.
    QuilletSystem system(SleepFn sleep, EventPump pumpEvents, ErrorMessageFn showError);

private:
    LinuxOsVersion m_version;
    LinuxRegistry m_registry;
    DetachedProcessLauncher m_processes;
    XdgShellFolders m_folders;
    ProcessEnvironmentStrings m_environment;
    LocalFileDeleter m_files;
    DesktopEntryMaker m_shortcuts;
};
