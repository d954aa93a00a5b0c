// What a screen reader hears of a move: one stone added or taken away between two boards.
#pragma once

#include <optional>
#include <string>

#include "frontend/board/board_grid.h"

namespace brantic::core {

// "Yellow plays column 4. Red to move.", "Red takes back column 4. Red to move.", with the winner
// or the draw at the end of a game; nothing unless exactly one stone was added or taken away.
std::optional<std::string> move_announcement(const BoardGrid& before, const BoardGrid& after);

}  // namespace brantic::core
