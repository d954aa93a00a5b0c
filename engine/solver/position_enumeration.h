// Every position reachable in play, up to a number of stones, once per mirror pair.
#pragma once

#include <vector>

#include "engine/solver/solver_position.h"

namespace brantic::solver {

// Canonical keys, sorted, of the positions with exactly the stones given and no four on the
// board, reached by alternate moves from the empty board.
std::vector<PositionKey> positions_with_stones(int stones);

// The same for every stone count from 0 to max_stones, merged and sorted.
std::vector<PositionKey> positions_up_to(int max_stones);

}  // namespace brantic::solver
