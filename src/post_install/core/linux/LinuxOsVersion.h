#pragma once

#include "post_install/core/OsVersionSource.h"

// Linux has no Windows version to report, so the version call fails. The setup then
// takes the branch of every system other than NT 6: it makes the shortcuts and leaves
// the component registration alone.
class LinuxOsVersion : public OsVersionSource {
public:
    std::optional<OsVersionRecord> versionInfo() override;
};
