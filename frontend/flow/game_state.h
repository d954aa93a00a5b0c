// Everything the front end keeps about the game in progress, the options and the settings.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/status_text.h"
#include "frontend/board/board_grid.h"
#include "frontend/board/move_list.h"
#include "frontend/engine_link/analysis_state.h"
#include "frontend/engine_link/engine_request.h"
#include "frontend/engine_link/held_reply.h"
#include "frontend/engine_link/turn_status.h"
#include "frontend/files/program_folders.h"
#include "frontend/files/settings.h"

namespace brantic::core {

struct GameState {
  BoardGrid grid;
  MoveList record;
  // The colour of the side to move in the position on the board, the engine's while it thinks.
  // It changes with every stone that goes in or comes out, and only there (actions/board_moves.h).
  int side_to_move = YELLOW;
  std::atomic<int> thinking{0};
  // A human move has posted Play: the engine's turn comes next, not an analysis of the position
  // it is to move in.
  bool engine_turn_due = false;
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
  // The analysis behind the marks above the board.
  AnalysisState analysis;
  // The opening book's refusal (book_note.h), read when first asked for; and whether the status
  // line has told it, which it does once.
  std::optional<std::string> book_note;
  bool book_note_told = false;
};

}  // namespace brantic::core
