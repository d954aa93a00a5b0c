// Games written as move strings, as the command-line program, the benchmarks and the tests take
// them: columns as digits 1 to 7 from the empty board, yellow first.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/bitboard.h"

namespace brantic {

struct MoveGrid {
  // The cells the engine is handed: column-major, ROWS * column + row; +1 yellow, -1 red.
  std::array<int, COLUMNS * ROWS> grid{};
  std::array<int, COLUMNS> heights{};
  int stones = 0;
  int colour = 1;  // the side to move
};

// Drops a stone of the side to move into column 0..6 and hands the move over; false, with
// nothing changed, for a column out of range or full.
bool drop_move(MoveGrid& board, int column);

// The grid after the moves. It stops before the first character that is no digit 1 to 7 or
// names a full column; the number of moves played goes to played when given.
MoveGrid grid_from_moves(std::string_view moves, std::size_t* played = nullptr);

}  // namespace brantic
