#pragma once

#include <QString>

// Replaces the environment variables named in a text (%NAME%) by their values.
class EnvironmentStrings {
public:
    virtual ~EnvironmentStrings() = default;
    virtual QString expand(const QString& text) = 0;
};
