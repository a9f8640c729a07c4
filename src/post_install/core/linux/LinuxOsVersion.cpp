/*
 * Answers a version query with an empty optional, meaning no record.
 */
#include "post_install/core/linux/LinuxOsVersion.h"

std::optional<OsVersionRecord> LinuxOsVersion::versionInfo()
{
    return std::nullopt;
}
