#include "frontend/qt/menu_entries.h"

#include <string_view>

namespace brantic::qt {

namespace {

// The key of a name, without the modifiers.
Qt::Key key_of(std::string_view name) {
  auto suffix_number = [&](std::string_view prefix) {
    if (!name.starts_with(prefix) || name.size() <= prefix.size()) return -1;
    int number = 0;
    for (const char c : name.substr(prefix.size())) {
      if (c < '0' || c > '9') return -1;
      number = number * 10 + (c - '0');
    }
    return number;
  };
  if (name.starts_with("Key") && name.size() == 4 && name[3] >= 'A' && name[3] <= 'Z')
    return static_cast<Qt::Key>(Qt::Key_A + (name[3] - 'A'));
  if (const int digit = suffix_number("Digit"); digit >= 0 && digit <= 9)
    return static_cast<Qt::Key>(Qt::Key_0 + digit);
  if (const int digit = suffix_number("Numpad"); digit >= 0 && digit <= 9)
    return static_cast<Qt::Key>(Qt::Key_0 + digit);
  if (const int function = suffix_number("F"); function >= 1 && function <= 12)
    return static_cast<Qt::Key>(Qt::Key_F1 + function - 1);
  if (name == "ArrowLeft") return Qt::Key_Left;
  if (name == "ArrowRight") return Qt::Key_Right;
  if (name == "ArrowUp") return Qt::Key_Up;
  if (name == "ArrowDown") return Qt::Key_Down;
  if (name == "Home") return Qt::Key_Home;
  if (name == "End") return Qt::Key_End;
  return Qt::Key_unknown;
}

}  // namespace

QKeyCombination qt_key(const core::KeyBinding& binding) {
  const std::string_view name = binding.key;
  Qt::KeyboardModifiers modifiers;
  if (binding.modifiers & core::CTRL) modifiers |= Qt::ControlModifier;
  if (binding.modifiers & core::SHIFT) modifiers |= Qt::ShiftModifier;
  if (binding.modifiers & core::ALT) modifiers |= Qt::AltModifier;
  if (name.starts_with("Numpad")) modifiers |= Qt::KeypadModifier;
  return QKeyCombination(modifiers, key_of(name));
}

QString menu_bar_title(const char* label) {
  const QString title = QString::fromUtf8(label);
  return title.contains('&') ? title : '&' + title;
}

}  // namespace brantic::qt
