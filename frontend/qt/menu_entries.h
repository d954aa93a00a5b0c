// The menu bar and the keys without modifiers, as in the Windows program's resources, and the
// keys with modifiers that Linux players try first.
#pragma once

#include <QKeyCombination>
#include <array>

#include "frontend/command_ids.h"

namespace brantic::qt {

struct MenuEntry {
  const char* text;
  int command;
};

// Each popup's title, then its items. "Options" holds the "Levels" and "Evaluation" popups,
// then OPTIONS_ITEMS; the titles are entries with command 0. The titles' mnemonics open the
// menus with Alt.
constexpr MenuEntry FILE_MENU[] = {
    {"&File", 0}, {"Save Game", CMD_SAVE_GAME}, {"Load Game", CMD_LOAD_GAME}, {"&Quit", CMD_QUIT}};
constexpr MenuEntry COMMAND_MENU[] = {{"&Command", 0},
                                      {"&New Game", CMD_NEW_GAME},
                                      {"Back \t<-", CMD_BACK},
                                      {"Forward\t->", CMD_FORWARD},
                                      {"&Play", CMD_PLAY}};
constexpr MenuEntry LEVELS_MENU[] = {{"Levels", 0},
                                     {"Beginner", CMD_BEGINNER},
                                     {"Intermediate", CMD_INTERMEDIATE},
                                     {"Expert", CMD_EXPERT},
                                     {"Master", CMD_MASTER},
                                     {"Infinite", CMD_INFINITE},
                                     {"Game Theoretic Values", CMD_GAME_THEORETIC_VALUES},
                                     {"Search Win", CMD_SEARCH_WIN}};
constexpr MenuEntry EVALUATION_MENU[] = {{"Evaluation", 0},
                                         {"Smart", CMD_EVAL_SMART},
                                         {"Average", CMD_EVAL_AVERAGE},
                                         {"Dumb", CMD_EVAL_DUMB}};
constexpr char OPTIONS_TITLE[] = "&Options";
constexpr MenuEntry OPTIONS_ITEMS[] = {{"2 Players", CMD_TWO_PLAYERS},
                                       {"Randomize", CMD_RANDOMIZE},
                                       {"Show Analysis\tV", CMD_SHOW_ANALYSIS}};
constexpr MenuEntry HELP_MENU[] = {{"&Help", 0},
                                   {"&Help", CMD_HELP},
                                   {"Brantic Homepage", CMD_HOMEPAGE},
                                   {"Brantic Tutorial", CMD_TUTORIAL},
                                   {"&About", CMD_ABOUT}};

struct KeyCommand {
  QKeyCombination key;
  int command;
};

// CMD_SPARE_OPTION has a key and no menu item. Keys 1 to 7, on the main row and on the keypad, drop
// a stone in their column.
constexpr std::array<KeyCommand, 23> KEYS = {
    {{Qt::Key_N, CMD_NEW_GAME},
     {Qt::Key_Q, CMD_QUIT},
     {Qt::Key_P, CMD_PLAY},
     {Qt::Key_H, CMD_HELP},
     {Qt::Key_A, CMD_ABOUT},
     {Qt::Key_B, CMD_SPARE_OPTION},
     {Qt::Key_Left, CMD_BACK},
     {Qt::Key_Right, CMD_FORWARD},
     {Qt::Key_V, CMD_SHOW_ANALYSIS},
     {Qt::Key_1, COLUMN_COMMANDS[0]},
     {Qt::Key_2, COLUMN_COMMANDS[1]},
     {Qt::Key_3, COLUMN_COMMANDS[2]},
     {Qt::Key_4, COLUMN_COMMANDS[3]},
     {Qt::Key_5, COLUMN_COMMANDS[4]},
     {Qt::Key_6, COLUMN_COMMANDS[5]},
     {Qt::Key_7, COLUMN_COMMANDS[6]},
     {Qt::KeypadModifier | Qt::Key_1, COLUMN_COMMANDS[0]},
     {Qt::KeypadModifier | Qt::Key_2, COLUMN_COMMANDS[1]},
     {Qt::KeypadModifier | Qt::Key_3, COLUMN_COMMANDS[2]},
     {Qt::KeypadModifier | Qt::Key_4, COLUMN_COMMANDS[3]},
     {Qt::KeypadModifier | Qt::Key_5, COLUMN_COMMANDS[4]},
     {Qt::KeypadModifier | Qt::Key_6, COLUMN_COMMANDS[5]},
     {Qt::KeypadModifier | Qt::Key_7, COLUMN_COMMANDS[6]}}};

struct MenuKey {
  int command;
  QKeyCombination key;
};

// Shown beside their menu items, as Qt programs show their keys.
constexpr std::array<MenuKey, 4> MENU_KEYS = {{{CMD_NEW_GAME, Qt::CTRL | Qt::Key_N},
                                               {CMD_LOAD_GAME, Qt::CTRL | Qt::Key_O},
                                               {CMD_SAVE_GAME, Qt::CTRL | Qt::Key_S},
                                               {CMD_HELP, Qt::Key_F1}}};

// Closes the window as its close button does, so that the settings are written. Quit, whose
// own key Q ends the program without writing them, shows Q.
constexpr QKeyCombination CLOSE_KEY = Qt::CTRL | Qt::Key_Q;
constexpr QKeyCombination QUIT_KEY = Qt::Key_Q;
// Opens the first menu of the menu bar, as in other Linux programs.
constexpr QKeyCombination MENU_BAR_KEY = Qt::Key_F10;

}  // namespace brantic::qt
