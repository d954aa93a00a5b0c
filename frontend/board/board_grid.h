// The front end's own picture of the board: 7 columns of 6 cells and the column heights.
#pragma once

#include <array>

#include "engine/bitboard.h"

namespace brantic::core {

constexpr int CELLS = COLUMNS * ROWS;

// The colours of the stones in the cells.
constexpr int YELLOW = 1;
constexpr int RED = -1;

// Results of drop_stone and check_end.
constexpr int DROP_REFUSED = -1;
constexpr int GAME_GOES_ON = 0;
constexpr int FOUR_IN_A_LINE = 1;
constexpr int BOARD_FULL = 2;

struct BoardGrid {
  // Column-major: column c, row r (from the bottom) is cells[c * ROWS + r]: YELLOW, RED or 0
  // for empty.
  std::array<int, CELLS> cells{};
  std::array<int, COLUMNS> heights{};
};

// Whether four stones of this colour (+1 or -1) stand in a line.
bool has_four_in_a_line(const std::array<int, CELLS>& cells, int colour);

// FOUR_IN_A_LINE for four stones of one colour in a line, else BOARD_FULL, else GAME_GOES_ON.
int check_end(const std::array<int, CELLS>& cells);

// Puts the stone on top of the column; false (and nothing changed) if the column is not playable.
bool place_stone(BoardGrid& grid, int column, int colour);

// Takes the top stone off the column; false (and nothing changed) if it is outside 0..6 or empty.
bool remove_stone(BoardGrid& grid, int column);

// A move: DROP_REFUSED for a column that cannot take a stone (nothing changed), else
// check_end's result.
int drop_stone(BoardGrid& grid, int column, int colour);

// Empties every cell and column.
void clear_grid(BoardGrid& grid);

}  // namespace brantic::core
