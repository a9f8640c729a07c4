/*
 * Fills the names for each system by position, so the texts must keep the order of the struct's
 * fields; swapping two would still compile.
 */
#include "post_install/core/PlatformNames.h"

namespace {
const QString kMenuFolder = QStringLiteral("Vantorq");
}

PlatformNames PlatformNames::forWindows()
{
    return {QStringLiteral("\\"), QStringLiteral("Vantorq.exe"), QStringLiteral("Vantorq"),
            QStringLiteral("Vantorq.lnk"), kMenuFolder};
}

PlatformNames PlatformNames::forLinux()
{
    return {QStringLiteral("/"), QStringLiteral("vantorq"), QStringLiteral("vantorq"),
            QStringLiteral("Vantorq.desktop"), kMenuFolder};
}
