#pragma once

#include "post_install/core/ShortcutMaker.h"

#include <QString>

// A shortcut written as a freedesktop desktop entry, the form Linux desktops and menus
// read. Name is the shortcut file's base name, Exec the target quoted by the entry's
// rules, Path the working directory; the window style has no counterpart and is left out.
namespace DesktopEntry {

QString text(const ShortcutProperties& shortcut);

// The target as one argument of an Exec key: quoted only when it holds a reserved
// character, "%" doubled so that it is no field code.
QString execValue(const QString& program);

}
