// The key names of the core's key table read into the keys every shell maps to its own codes.
#include "frontend/window/key_names.h"

#include <gtest/gtest.h>

#include <string_view>

namespace brantic::core {
namespace {

struct NameCase {
  std::string_view name;
  Key key;
};

TEST(KeyNames, EachFormOfNameIsRead) {
  const NameCase cases[] = {
      {"KeyA", {KeyKind::letter, 'A'}},
      {"KeyZ", {KeyKind::letter, 'Z'}},
      {"Digit0", {KeyKind::digit, 0}},
      {"Digit7", {KeyKind::digit, 7}},
      {"Numpad1", {KeyKind::keypad_digit, 1}},
      {"Numpad9", {KeyKind::keypad_digit, 9}},
      {"F1", {KeyKind::function, 1}},
      {"F10", {KeyKind::function, 10}},
      {"F24", {KeyKind::function, 24}},
      {"ArrowLeft", {KeyKind::arrow_left}},
      {"ArrowRight", {KeyKind::arrow_right}},
      {"ArrowUp", {KeyKind::arrow_up}},
      {"ArrowDown", {KeyKind::arrow_down}},
      {"Home", {KeyKind::home}},
      {"End", {KeyKind::end}},
  };
  for (const NameCase& c : cases) EXPECT_EQ(key_of_name(c.name), c.key) << c.name;
}

TEST(KeyNames, NamesOutsideTheFormsAreUnknown) {
  for (const std::string_view name :
       {"",        "Key",    "Keya",   "KeyAB",     "Key1",   "Digit", "Digit10",
        "Digit01", "DigitX", "Numpad", "Numpad10",  "F",      "F0",    "F05",
        "F25",     "F100",   "Fx",     "Arrowleft", "Escape", "keyA"}) {
    EXPECT_EQ(key_of_name(name).kind, KeyKind::unknown) << name;
  }
}

TEST(KeyNames, EveryBindingOfTheTableIsReadWithItsModifiers) {
  for (const KeyBinding& binding : KEYS) {
    const Key key = key_of(binding);
    EXPECT_NE(key.kind, KeyKind::unknown) << binding.key;
    EXPECT_EQ(key.modifiers, binding.modifiers) << binding.key;
  }
  EXPECT_EQ(key_of({"KeyS", CTRL, CMD_SAVE_GAME, KeySet::linux_extra}),
            (Key{KeyKind::letter, 'S', CTRL}));
}

}  // namespace
}  // namespace brantic::core
