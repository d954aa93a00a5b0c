// The window's menu bar and keys, as every shell shows them. The Windows program's resource script
// holds the same menu and accelerator table (a resource compiler cannot read this file); a test
// loads both from the built program and compares them with these tables item by item.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "frontend/window/command_ids.h"

namespace brantic::core {

enum class MenuKind {
  popup,  // opens the items of the next level that follow it
  plain,
  check,  // shows a check mark that the core sets
  radio,  // one of a group: the items of one kind next to each other in one popup
};

struct MenuItem {
  int level;          // 0: a popup of the menu bar; 1: its items; 2: the items of a popup in it
  const char* label;  // "&" stands before the underlined letter, "\t" before the key shown
  int command;        // 0 for a popup
  MenuKind kind;
};

// The menu bar, popup by popup, in order.
constexpr std::array<MenuItem, 34> MENU = {{
    {0, "File", 0, MenuKind::popup},
    {1, "Save Game", CMD_SAVE_GAME, MenuKind::plain},
    {1, "Load Game", CMD_LOAD_GAME, MenuKind::plain},
    {1, "&Quit", CMD_QUIT, MenuKind::plain},
    {0, "Command", 0, MenuKind::popup},
    {1, "&New Game", CMD_NEW_GAME, MenuKind::plain},
    {1, "Back \t<-", CMD_BACK, MenuKind::plain},
    {1, "Forward\t->", CMD_FORWARD, MenuKind::plain},
    {1, "To the Start\tHome", CMD_HOME, MenuKind::plain},
    {1, "To the End\tEnd", CMD_END, MenuKind::plain},
    {1, "&Play", CMD_PLAY, MenuKind::plain},
    {1, "Review Game\tR", CMD_REVIEW_GAME, MenuKind::check},
    {0, "Options", 0, MenuKind::popup},
    {1, "Levels", 0, MenuKind::popup},
    {2, "Beginner", CMD_BEGINNER, MenuKind::radio},
    {2, "Intermediate", CMD_INTERMEDIATE, MenuKind::radio},
    {2, "Expert", CMD_EXPERT, MenuKind::radio},
    {2, "Master", CMD_MASTER, MenuKind::radio},
    {2, "Infinite", CMD_INFINITE, MenuKind::radio},
    {2, "Game Theoretic Values", CMD_GAME_THEORETIC_VALUES, MenuKind::radio},
    {2, "Search Win", CMD_SEARCH_WIN, MenuKind::radio},
    {1, "Evaluation", 0, MenuKind::popup},
    {2, "Smart", CMD_EVAL_SMART, MenuKind::radio},
    {2, "Average", CMD_EVAL_AVERAGE, MenuKind::radio},
    {2, "Dumb", CMD_EVAL_DUMB, MenuKind::radio},
    {1, "2 Players", CMD_TWO_PLAYERS, MenuKind::check},
    {1, "Randomize", CMD_RANDOMIZE, MenuKind::check},
    {1, "Perfect Opponent", CMD_PERFECT_OPPONENT, MenuKind::check},
    {1, "Show Analysis\tV", CMD_SHOW_ANALYSIS, MenuKind::check},
    {0, "Help", 0, MenuKind::popup},
    {1, "&Help", CMD_HELP, MenuKind::plain},
    {1, "Brantic Homepage", CMD_HOMEPAGE, MenuKind::plain},
    {1, "Brantic Tutorial", CMD_TUTORIAL, MenuKind::plain},
    {1, "&About", CMD_ABOUT, MenuKind::plain},
}};
// Every item of the table is filled in: a count larger than the list leaves empty items.
static_assert(std::none_of(MENU.begin(), MENU.end(),
                           [](const MenuItem& item) { return item.label == nullptr; }));

// The item of this command, or nullptr.
constexpr const MenuItem* menu_item(int command) {
  for (const MenuItem& item : MENU) {
    if (item.kind != MenuKind::popup && item.command == command) return &item;
  }
  return nullptr;
}

// The table's own checks, made when the program is built.
namespace menu_checks {

// A popup has no command, and no command has two items.
constexpr bool each_command_has_one_item() {
  for (std::size_t i = 0; i < MENU.size(); ++i) {
    if (MENU[i].kind == MenuKind::popup) {
      if (MENU[i].command != 0) return false;
      continue;
    }
    if (menu_item(MENU[i].command) != &MENU[i]) return false;
  }
  return true;
}

// The radio items of the popup with this label, in order, are the group's commands.
template <std::size_t N>
constexpr bool radio_group_is(std::string_view popup, const std::array<int, N>& group) {
  std::size_t found = 0;
  bool inside = false;
  for (const MenuItem& item : MENU) {
    if (item.kind == MenuKind::popup) {
      inside = item.label == popup;
      continue;
    }
    if (!inside || item.kind != MenuKind::radio) continue;
    if (found == N || group[found] != item.command) return false;
    ++found;
  }
  return found == N;
}

// Each item lies at most one level below the popup before it, and the table starts with a popup
// of the menu bar.
constexpr bool levels_nest() {
  int level = -1;
  for (const MenuItem& item : MENU) {
    if (item.level > level + 1 || (item.level != 0 && level < 0)) return false;
    level = item.kind == MenuKind::popup ? item.level : item.level - 1;
  }
  return MENU.front().level == 0;
}

static_assert(each_command_has_one_item());
static_assert(menu_item(CMD_SPARE_OPTION) == nullptr);  // a key without an item
static_assert(radio_group_is("Levels", LEVEL_COMMANDS));
static_assert(radio_group_is("Evaluation", EVALUATION_COMMANDS));
static_assert(levels_nest());

}  // namespace menu_checks

// Modifier bits of a key.
constexpr int NO_MODIFIERS = 0;
constexpr int CTRL = 1;
constexpr int SHIFT = 2;
constexpr int ALT = 4;

enum class KeySet {
  accelerator,  // in every program, as in the Windows program's accelerator table
  linux_extra,  // the keys Linux players try first, in the Linux program only
};

// What two keys do that are no command: they act on the window itself.
constexpr int KEY_CLOSE_WINDOW = -1;   // closes it as its close button does
constexpr int KEY_OPEN_MENU_BAR = -2;  // opens the menu bar's first popup

struct KeyBinding {
  // The key's name where it lies on the keyboard, as browsers name it: "KeyN", "Digit1",
  // "Numpad1", "ArrowLeft", "F1".
  const char* key;
  int modifiers;
  int command;  // or KEY_CLOSE_WINDOW, KEY_OPEN_MENU_BAR
  KeySet set;
};

// Accelerators look at no modifier: B toggles CMD_SPARE_OPTION, which has no menu item, and keys
// 1 to 7, on the main row and on the keypad, drop a stone in their column.
constexpr std::array<KeyBinding, 32> KEYS = {{
    {"KeyN", NO_MODIFIERS, CMD_NEW_GAME, KeySet::accelerator},
    {"KeyQ", NO_MODIFIERS, CMD_QUIT, KeySet::accelerator},
    {"KeyP", NO_MODIFIERS, CMD_PLAY, KeySet::accelerator},
    {"KeyH", NO_MODIFIERS, CMD_HELP, KeySet::accelerator},
    {"KeyA", NO_MODIFIERS, CMD_ABOUT, KeySet::accelerator},
    {"KeyB", NO_MODIFIERS, CMD_SPARE_OPTION, KeySet::accelerator},
    {"ArrowLeft", NO_MODIFIERS, CMD_BACK, KeySet::accelerator},
    {"ArrowRight", NO_MODIFIERS, CMD_FORWARD, KeySet::accelerator},
    {"Home", NO_MODIFIERS, CMD_HOME, KeySet::accelerator},
    {"End", NO_MODIFIERS, CMD_END, KeySet::accelerator},
    {"KeyV", NO_MODIFIERS, CMD_SHOW_ANALYSIS, KeySet::accelerator},
    {"KeyR", NO_MODIFIERS, CMD_REVIEW_GAME, KeySet::accelerator},
    {"Digit1", NO_MODIFIERS, COLUMN_COMMANDS[0], KeySet::accelerator},
    {"Digit2", NO_MODIFIERS, COLUMN_COMMANDS[1], KeySet::accelerator},
    {"Digit3", NO_MODIFIERS, COLUMN_COMMANDS[2], KeySet::accelerator},
    {"Digit4", NO_MODIFIERS, COLUMN_COMMANDS[3], KeySet::accelerator},
    {"Digit5", NO_MODIFIERS, COLUMN_COMMANDS[4], KeySet::accelerator},
    {"Digit6", NO_MODIFIERS, COLUMN_COMMANDS[5], KeySet::accelerator},
    {"Digit7", NO_MODIFIERS, COLUMN_COMMANDS[6], KeySet::accelerator},
    {"Numpad1", NO_MODIFIERS, COLUMN_COMMANDS[0], KeySet::accelerator},
    {"Numpad2", NO_MODIFIERS, COLUMN_COMMANDS[1], KeySet::accelerator},
    {"Numpad3", NO_MODIFIERS, COLUMN_COMMANDS[2], KeySet::accelerator},
    {"Numpad4", NO_MODIFIERS, COLUMN_COMMANDS[3], KeySet::accelerator},
    {"Numpad5", NO_MODIFIERS, COLUMN_COMMANDS[4], KeySet::accelerator},
    {"Numpad6", NO_MODIFIERS, COLUMN_COMMANDS[5], KeySet::accelerator},
    {"Numpad7", NO_MODIFIERS, COLUMN_COMMANDS[6], KeySet::accelerator},
    // Shown beside their menu items in the Linux program.
    {"KeyN", CTRL, CMD_NEW_GAME, KeySet::linux_extra},
    {"KeyO", CTRL, CMD_LOAD_GAME, KeySet::linux_extra},
    {"KeyS", CTRL, CMD_SAVE_GAME, KeySet::linux_extra},
    {"F1", NO_MODIFIERS, CMD_HELP, KeySet::linux_extra},
    // Closing writes the settings, which Quit does not.
    {"KeyQ", CTRL, KEY_CLOSE_WINDOW, KeySet::linux_extra},
    {"F10", NO_MODIFIERS, KEY_OPEN_MENU_BAR, KeySet::linux_extra},
}};
// Every key of the table is filled in: a count larger than the list leaves empty keys.
static_assert(std::none_of(KEYS.begin(), KEYS.end(),
                           [](const KeyBinding& key) { return key.key == nullptr; }));

namespace key_checks {

constexpr bool no_key_is_bound_twice() {
  for (std::size_t i = 0; i < KEYS.size(); ++i) {
    for (std::size_t j = i + 1; j < KEYS.size(); ++j) {
      if (std::string_view(KEYS[i].key) == KEYS[j].key && KEYS[i].modifiers == KEYS[j].modifiers)
        return false;
    }
  }
  return true;
}

// An accelerator looks at no modifier and carries a command.
constexpr bool accelerators_are_plain_commands() {
  return std::none_of(KEYS.begin(), KEYS.end(), [](const KeyBinding& key) {
    return key.set == KeySet::accelerator && (key.modifiers != NO_MODIFIERS || key.command <= 0);
  });
}

// A Linux key that carries a command is shown beside an item of that command; two act on the
// window itself.
constexpr bool linux_keys_have_items() {
  int window_keys = 0;
  for (const KeyBinding& key : KEYS) {
    if (key.set != KeySet::linux_extra) continue;
    if (key.command == KEY_CLOSE_WINDOW || key.command == KEY_OPEN_MENU_BAR) {
      ++window_keys;
    } else if (menu_item(key.command) == nullptr) {
      return false;
    }
  }
  return window_keys == 2;
}

static_assert(no_key_is_bound_twice());
static_assert(accelerators_are_plain_commands());
static_assert(linux_keys_have_items());

}  // namespace key_checks

}  // namespace brantic::core
