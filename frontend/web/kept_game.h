// The game as the page keeps it across a reload and puts in its address: the record in the
// command line's notation (digits 1 to 7), how much of it is on the board, and the options that
// "vx.ini" does not hold.
#pragma once

#include <optional>
#include <string>

#include "frontend/board/board_grid.h"
#include "frontend/board/move_list.h"
#include "frontend/game_state.h"
#include "frontend/platform.h"

namespace brantic::web {

struct KeptGame {
  std::string moves;  // the record's columns, "1" to "7"
  int shown = 0;      // how many of them are on the board
  bool two_players = false;
  bool randomize = false;
  bool operator==(const KeptGame&) const = default;
};

KeptGame kept_game(const core::GameState& state);

// The record the digits name, replayable to its end: every digit a column 1..7 with room, no game
// over before the last move. Otherwise nothing, and the reason in words for the player.
struct MovesRead {
  std::optional<core::MoveList> record;
  std::string reason;
};
MovesRead read_moves(const std::string& digits);

// The record replaces the game, stepped forward to shown (clamped to its length), as a loaded
// game would be; digits that name no game are refused in the box a refused file gets (quiet: a
// line on the error output instead, for a kept game that no longer reads), and the game stays
// as it was. Called with no dialog or box up.
void open_moves(core::GameState& state, core::Platform& platform, const std::string& digits,
                int shown, bool quiet);

// Two players and Randomize as they were kept; Randomize's flip of the spare option is already
// in "vx.ini", so it is set here without flipping again.
void restore_options(core::GameState& state, core::Platform& platform, bool two_players,
                     bool randomize);

// What a screen reader hears when one stone was added between the two boards ("Yellow plays
// column 4. Red to move."), or nothing.
std::optional<std::string> move_announcement(const core::BoardGrid& before,
                                             const core::BoardGrid& after);

}  // namespace brantic::web
