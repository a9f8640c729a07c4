#pragma once

#include <functional>

// Blocks the calling thread for the given number of milliseconds. Injectable so that the
// wait for a registration command costs a test no time.
using SleepFn = std::function<void(int milliseconds)>;
