#pragma once

#include "post_install/core/EnvironmentStrings.h"

#include <functional>
#include <optional>

// Expands %NAME% from this process's environment. Names are matched exactly, as Linux
// environments are case-sensitive. A name that is not set, and a lone or doubled "%",
// are left as written.
class ProcessEnvironmentStrings : public EnvironmentStrings {
public:
    QString expand(const QString& text) override;
};

using VariableLookup = std::function<std::optional<QString>(const QString& name)>;
QString expandPercentVariables(const QString& text, const VariableLookup& lookup);
