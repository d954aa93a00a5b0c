#include "frontend/window/key_names.h"

namespace brantic::core {

namespace {

// The number of one or two digits, without a leading zero, that ends a name after prefix; -1
// for any other name.
int number_after(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return -1;
  const std::string_view digits = name.substr(prefix.size());
  if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0')) return -1;
  int number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

Key key_of_name(std::string_view name) {
  if (name.size() == 4 && name.starts_with("Key") && name[3] >= 'A' && name[3] <= 'Z')
    return {KeyKind::letter, name[3]};
  if (const int digit = number_after(name, "Digit"); digit >= 0 && digit <= 9)
    return {KeyKind::digit, digit};
  if (const int digit = number_after(name, "Numpad"); digit >= 0 && digit <= 9)
    return {KeyKind::keypad_digit, digit};
  if (const int number = number_after(name, "F"); number >= 1 && number <= 24)
    return {KeyKind::function, number};
  if (name == "ArrowLeft") return {KeyKind::arrow_left};
  if (name == "ArrowRight") return {KeyKind::arrow_right};
  if (name == "ArrowUp") return {KeyKind::arrow_up};
  if (name == "ArrowDown") return {KeyKind::arrow_down};
  if (name == "Home") return {KeyKind::home};
  if (name == "End") return {KeyKind::end};
  return {};
}

Key key_of(const KeyBinding& binding) {
  Key key = key_of_name(binding.key);
  key.modifiers = binding.modifiers;
  return key;
}

}  // namespace brantic::core
