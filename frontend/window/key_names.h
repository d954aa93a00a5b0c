// The keys of the core's key table read from their names ("KeyN", "Digit1", "Numpad1",
// "ArrowLeft", "F1", "Home", "End"), so that every shell turns the same reading into its own key
// codes.
#pragma once

#include <string_view>

#include "frontend/window/menus.h"

namespace brantic::core {

enum class KeyKind {
  unknown,  // a name the table does not use
  letter,
  digit,         // on the main row
  keypad_digit,  // on the numeric keypad
  function,
  arrow_left,
  arrow_right,
  arrow_up,
  arrow_down,
  home,
  end,
};

struct Key {
  KeyKind kind = KeyKind::unknown;
  int value = 0;      // the letter ('A' to 'Z'), the digit (0 to 9), the function key's number
  int modifiers = 0;  // CTRL, SHIFT and ALT

  bool operator==(const Key&) const = default;
};

// The key of a name, without modifiers; KeyKind::unknown for a name the table does not use.
Key key_of_name(std::string_view name);

// The key of a binding, with its modifiers.
Key key_of(const KeyBinding& binding);

}  // namespace brantic::core
