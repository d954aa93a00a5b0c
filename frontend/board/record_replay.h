// Where stepping forward through a record has to stop, and what the player is told there.
#pragma once

#include <string>

#include "frontend/board/board_grid.h"
#include "frontend/board/move_list.h"

namespace brantic::core {

enum class ReplayStop {
  none,               // the next recorded move can be replayed
  end_of_record,      // every move up to count is on the board
  finished_position,  // four in a line or a full board: no game goes on past it
  move_does_not_fit,  // the next entry names a full column (or none at all)
};

ReplayStop replay_stop(const MoveList& record, const BoardGrid& grid);

// The status line for a stop the player would not otherwise see: a move that does not fit.
// Empty for the other stops, whose position already says why.
std::string replay_stop_text(const MoveList& record, const BoardGrid& grid);

}  // namespace brantic::core
