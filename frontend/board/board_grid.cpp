#include "frontend/board/board_grid.h"

#include <cstdlib>

namespace brantic::core {

namespace {

struct LineScan {
  int first_column, last_column, first_row, last_row, step;
};

// Horizontal, vertical, rising and falling lines of four, by their first cell.
constexpr LineScan LINE_SCANS[] = {
    {0, 3, 0, 5, 6},
    {0, 6, 0, 2, 1},
    {0, 3, 0, 2, 7},
    {0, 3, 3, 5, 5},
};

bool line_complete(const std::array<int, CELLS>& cells, int first, int step) {
  int sum = 0;
  for (int k = 0; k < 4; ++k) sum += cells[first + k * step];
  return std::abs(sum) == 4;
}

// A column 0..6 that is not full.
bool column_playable(const BoardGrid& grid, int column) {
  return column >= 0 && column < COLUMNS && grid.heights[column] >= 0 &&
         grid.heights[column] < ROWS;
}

}  // namespace

int check_end(const std::array<int, CELLS>& cells) {
  for (const LineScan& scan : LINE_SCANS) {
    for (int c = scan.first_column; c <= scan.last_column; ++c) {
      for (int r = scan.first_row; r <= scan.last_row; ++r) {
        if (line_complete(cells, c * ROWS + r, scan.step)) return FOUR_IN_A_LINE;
      }
    }
  }
  for (int cell : cells) {
    if (cell == 0) return GAME_GOES_ON;
  }
  return BOARD_FULL;
}

bool place_stone(BoardGrid& grid, int column, int colour) {
  if (!column_playable(grid, column)) return false;
  grid.cells[column * ROWS + grid.heights[column]] = colour;
  ++grid.heights[column];
  return true;
}

bool remove_stone(BoardGrid& grid, int column) {
  if (column < 0 || column >= COLUMNS) return false;
  if (grid.heights[column] < 1 || grid.heights[column] > ROWS) return false;
  --grid.heights[column];
  grid.cells[column * ROWS + grid.heights[column]] = 0;
  return true;
}

int drop_stone(BoardGrid& grid, int column, int colour) {
  if (!place_stone(grid, column, colour)) return DROP_REFUSED;
  return check_end(grid.cells);
}

void clear_grid(BoardGrid& grid) {
  grid.cells.fill(0);
  grid.heights.fill(0);
}

}  // namespace brantic::core
