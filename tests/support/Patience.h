#pragma once

// How long a test waits for something that is sure to come (a timer, a window event, a
// byte on the line). Far beyond what any machine needs, however busy: it only makes a
// fault fail the test instead of hanging it, and is never a measure of speed.
constexpr int kPatienceMs = 30000;
