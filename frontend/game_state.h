// Everything the front end keeps about the game in progress, the options and the settings.
#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/status_text.h"
#include "frontend/board_grid.h"
#include "frontend/engine_request.h"
#include "frontend/move_list.h"
#include "frontend/program_folders.h"
#include "frontend/turn_status.h"

namespace brantic {

constexpr int LEVEL_COUNT = 7;
constexpr int GAME_THEORETIC_VALUES_LEVEL = 5;
constexpr int SEARCH_WIN_LEVEL = 6;
constexpr int EVALUATION_COUNT = 3;

// Thinking time per level, in tenths of a second.
constexpr std::array<int, LEVEL_COUNT> level_times = {0, 8, 30, 300, 8600000, 86000000, 86000000};

// A value as read from "vx.ini": the number and the text it was read from.
struct ReadValue {
  int value = 0;
  std::string text;
};

// The values kept in "vx.ini", in file order, and how the file gave them: a value the program
// cannot hold (beyond int) is written back in its own text as long as it is not changed.
struct Settings {
  int Level = 1;
  int spare_option = 1;
  int Evaluation = 0;
  std::array<std::optional<ReadValue>, 3> read{};
};

// An engine result that arrived while a dialog or message box was up.
struct HeldReply {
  int column;
  int turn;
};

struct GameState {
  BoardGrid grid;
  MoveList record;
  int engine_colour = -1;
  int human_colour = 1;  // outside an engine turn: the colour of the side to move
  std::atomic<int> thinking{0};
  std::atomic<int> abort_flag{0};
  Settings settings;
  ProgramFolders folders;
  int time_limit = 10;  // tenths of a second
  int search_win = 0;
  int game_theoretic_values = 0;
  int two_players = 0;
  int randomize = 0;
  // Numbers engine turns; a result carrying an older number belongs to a cancelled turn.
  int turn = 0;
  // Dialogs and message boxes now up, and the engine results and the last file dropped while
  // they were.
  int modal_depth = 0;
  std::vector<HeldReply> held_replies;
  std::optional<std::string> held_drop;
  // Written by the engine and the commands, copied to the status bar by the shell's timer.
  StatusText status;
  // Lets only the current turn's worker write into status.
  StatusGate status_gate;
  // The search an engine turn runs; tests put a scripted one here.
  MoveFinder move_finder = run_findmove;
};

}  // namespace brantic
