#pragma once

#include "platform/core/EventPump.h"
#include "post_install/core/ProcessLauncher.h"
#include "post_install/core/Registry.h"
#include "post_install/core/SleepFn.h"

// True only when the machine's EnableLUA policy value reads as the number 1. A key or
// value that cannot be read, or a value longer than 4 bytes, counts as off.
bool IsUACEnabled(Registry& registry);

// Unregisters and registers again, silently and in a fixed order, the four components
// Vantorq is built on, each command run to its end before the next. Pending window events
// run after each start and while waiting. A command that cannot be started ends the
// registration there, without a word.
void RegisterComponents(ProcessLauncher& processes, const EventPump& pumpEvents, const SleepFn& sleep);
