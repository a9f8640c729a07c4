#pragma once

#include "post_install/core/PlatformNames.h"
#include "post_install/core/QuilletSystem.h"

#include <QString>

// Deletes Vantorq's shortcuts on the desktop and in Vantorq's folder of the Programs menu
// and makes them again, pointing at the program in `programFolder`. Every step stands by
// itself: one that fails is skipped silently and the others still run. The menu folder is
// not created, so without it only the desktop shortcut is made.
void CreateShortcuts(const QuilletSystem& system, const PlatformNames& names, const QString& programFolder);
