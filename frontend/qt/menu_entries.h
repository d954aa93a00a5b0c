// What Qt adds to the core's menus and keys: its own key codes for the keys' names, and
// mnemonics on the menu bar's titles.
#pragma once

#include <QKeyCombination>
#include <QString>

#include "frontend/window/menus.h"

namespace brantic::qt {

// The key of a binding as Qt names it; Qt::Key_unknown for a name this table lacks.
QKeyCombination qt_key(const core::KeyBinding& binding);

// A title of the menu bar with a mnemonic on its first letter where it has none: Windows opens
// such a popup with Alt and its first letter, Qt only through a mnemonic.
QString menu_bar_title(const char* label);

}  // namespace brantic::qt
