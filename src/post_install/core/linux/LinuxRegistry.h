#pragma once

#include "post_install/core/Registry.h"

// Linux has no registry: no key opens, so User Account Control counts as off.
class LinuxRegistry : public Registry {
public:
    std::optional<Key> openKey(Root root, const QString& path) override;
    std::optional<QByteArray> queryValue(Key key, const QString& name) override;
    void closeKey(Key key) override;
};
