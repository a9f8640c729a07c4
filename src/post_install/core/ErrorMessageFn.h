#pragma once

#include <QString>
#include <functional>

// Tells the user about the one failure the setup reports: Vantorq could not be started.
// The real one is a modal box with the error icon and OK; tests record the text instead.
using ErrorMessageFn = std::function<void(const QString& text)>;
