#pragma once

#include <optional>

// The fields of the system's version record that decide what the setup does.
struct OsVersionRecord {
    int platformId = 0;  // 1: the 95 family, 2: the NT family
    int major = 0;
    int minor = 0;
};

// Asks the system which version it is. No record means the version call itself failed.
class OsVersionSource {
public:
    virtual ~OsVersionSource() = default;
    virtual std::optional<OsVersionRecord> versionInfo() = 0;
};
