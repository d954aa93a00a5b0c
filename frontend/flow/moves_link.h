// A game named by its moves, as a link ("#moves=4453") or a kept game names it: the record in the
// command line's notation (digits 1 to 7), how much of it is on the board, and the options that
// "vx.ini" does not hold; read back and opened as a loaded game would be.
#pragma once

#include <optional>
#include <string>

#include "frontend/board/move_list.h"
#include "frontend/flow/game_state.h"
#include "frontend/window/platform.h"

namespace brantic::core {

struct KeptGame {
  std::string moves;  // the record's columns, "1" to "7"
  int shown = 0;      // how many of them are on the board
  bool two_players = false;
  bool randomize = false;
  bool operator==(const KeptGame&) const = default;
};

KeptGame kept_game(const GameState& state);

// The record the digits name, replayable to its end: every digit a column 1..7 with room, no game
// over before the last move. Otherwise nothing, and the reason in words for the player.
struct RecordRead {
  std::optional<MoveList> record;
  std::string reason;
};
RecordRead record_from_moves(const std::string& digits);

// The record replaces the game, stepped forward to shown (clamped to its length), as a loaded
// game would be; digits that name no game are refused in the box a refused file gets (quiet: a
// line on the error output instead, for a kept game that no longer reads), and the game stays
// as it was. Called with no dialog or box up.
void open_moves(GameState& state, Platform& platform, const std::string& digits, int shown,
                bool quiet);

}  // namespace brantic::core
