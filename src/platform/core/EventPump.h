#pragma once

#include <functional>

// Lets pending window events run once from inside a handler. Injectable so that a
// test can make a click happen "during" a request.
using EventPump = std::function<void()>;

EventPump defaultEventPump();
