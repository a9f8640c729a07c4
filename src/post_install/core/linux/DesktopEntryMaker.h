#pragma once

#include "post_install/core/ShortcutMaker.h"

// Saves a shortcut as a desktop entry file (UTF-8, as the entry format requires), made
// executable (0755) so that desktops which only launch trusted entries accept it. The
// file is written whole or not at all; a missing folder makes the save fail.
class DesktopEntryMaker : public ShortcutMaker {
public:
    bool save(const ShortcutProperties& shortcut) override;
};
