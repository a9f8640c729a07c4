#pragma once

#include "platform/core/EventPump.h"
#include "post_install/core/EnvironmentStrings.h"
#include "post_install/core/ErrorMessageFn.h"
#include "post_install/core/FileDeleter.h"
#include "post_install/core/OsVersionSource.h"
#include "post_install/core/ProcessLauncher.h"
#include "post_install/core/Registry.h"
#include "post_install/core/ShellFolders.h"
#include "post_install/core/SleepFn.h"
#include "post_install/core/ShortcutMaker.h"

// What the setup asks of the system it runs on. Built in main() from the Linux classes,
// in the tests from a scripted Windows-like system.
struct QuilletSystem {
    OsVersionSource& version;
    Registry& registry;
    ProcessLauncher& processes;
    ShellFolders& folders;
    EnvironmentStrings& environment;
    FileDeleter& files;
    ShortcutMaker& shortcuts;
    SleepFn sleep;
    EventPump pumpEvents;
    ErrorMessageFn showError;
};
