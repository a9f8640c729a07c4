#pragma once

#include "post_install/core/SleepFn.h"

// Sleeps the calling thread (QThread::msleep).
SleepFn threadSleep();
