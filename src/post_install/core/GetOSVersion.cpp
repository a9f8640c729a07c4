/*
 * Looks the system's version record up in a table and returns the name in the first row that
 * matches.
 */
#include "post_install/core/GetOSVersion.h"

namespace {

// Real minor numbers are not negative, so -1 is free to mean that a row accepts any of them.
constexpr int kAnyMinor = -1;

struct VersionName {
    int platformId;
    int major;
    int minor;
    const char* name;
};

// The platform has to be part of the match: version 4.0 is "95" on platform 1 but "NT4" on
// platform 2.
constexpr VersionName kVersionNames[] = {
    {1, 4, 0, "95"},   {1, 4, 10, "98"}, {1, 4, 90, "Me"},   {2, 4, 0, "NT4"},
    {2, 5, 0, "2000"}, {2, 5, 1, "XP"},  {2, 5, 2, "2003"}, {2, 6, kAnyMinor, "VISTA"},
};

bool matches(const VersionName& row, const OsVersionRecord& record)
{
    return row.platformId == record.platformId && row.major == record.major
        && (row.minor == kAnyMinor || row.minor == record.minor);
}

}

QString GetOSVersion(OsVersionSource& source)
{
    const std::optional<OsVersionRecord> record = source.versionInfo();
    if (!record)
        return kVersionCallFailed;
    for (const VersionName& row : kVersionNames) {
        if (matches(row, *record))
            return QString::fromLatin1(row.name);
    }
    // The major number must match exactly, so {2, 10, 0} ends here and not at "VISTA".
    return QString();
}
