/*
 * Opening and querying both give nothing; closing has no key to release.
 */
#include "post_install/core/linux/LinuxRegistry.h"

std::optional<Registry::Key> LinuxRegistry::openKey(Root, const QString&)
{
    return std::nullopt;
}

std::optional<QByteArray> LinuxRegistry::queryValue(Key, const QString&)
{
    return std::nullopt;
}

void LinuxRegistry::closeKey(Key)
{
}
