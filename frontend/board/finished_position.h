// A position with four in a line or a full board, reached by stepping through a record or by
// loading one: the game there is over, whatever moves the record holds after it.
#pragma once

#include <string>

#include "frontend/board/board_grid.h"

namespace brantic::core {

bool game_is_over(const BoardGrid& grid);

// The status line for the position: who has four in a line, or that the board is full; empty
// while the game goes on.
std::string position_status(const BoardGrid& grid);

}  // namespace brantic::core
