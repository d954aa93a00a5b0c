#include "frontend/qt/menu_entries.h"

#include "frontend/window/key_names.h"

namespace brantic::qt {

namespace {

// Qt's code of a key, without the modifiers.
Qt::Key qt_code(const core::Key& key) {
  switch (key.kind) {
    case core::KeyKind::letter:
      return static_cast<Qt::Key>(Qt::Key_A + (key.value - 'A'));
    case core::KeyKind::digit:
    case core::KeyKind::keypad_digit:
      return static_cast<Qt::Key>(Qt::Key_0 + key.value);
    case core::KeyKind::function:
      // Function keys count from 1, so value 5 gives Key_F1 + 4, which is Key_F5.
      return static_cast<Qt::Key>(Qt::Key_F1 + key.value - 1);
    case core::KeyKind::arrow_left:
      return Qt::Key_Left;
    case core::KeyKind::arrow_right:
      return Qt::Key_Right;
    case core::KeyKind::arrow_up:
      return Qt::Key_Up;
    case core::KeyKind::arrow_down:
      return Qt::Key_Down;
    case core::KeyKind::home:
      return Qt::Key_Home;
    case core::KeyKind::end:
      return Qt::Key_End;
    case core::KeyKind::unknown:
      break;
  }
  return Qt::Key_unknown;
}

}  // namespace

QKeyCombination qt_key(const core::KeyBinding& binding) {
  const core::Key key = core::key_of(binding);
  Qt::KeyboardModifiers modifiers;
  if (key.modifiers & core::CTRL) modifiers |= Qt::ControlModifier;
  if (key.modifiers & core::SHIFT) modifiers |= Qt::ShiftModifier;
  if (key.modifiers & core::ALT) modifiers |= Qt::AltModifier;
  // Keypad digits share the codes of the main row, so this modifier alone tells them apart.
  if (key.kind == core::KeyKind::keypad_digit) modifiers |= Qt::KeypadModifier;
  return QKeyCombination(modifiers, qt_code(key));
}

QString menu_bar_title(const char* label) {
  const QString title = QString::fromUtf8(label);
  // An ampersand anywhere counts as a mnemonic: "File" becomes "&File", "E&xit" stays.
  return title.contains('&') ? title : '&' + title;
}

}  // namespace brantic::qt
