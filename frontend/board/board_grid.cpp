/*
 * Keeps the cells and column heights in step as stones are placed and removed, and finds the end
 * of a game by scanning the whole board. Because the scan needs no last move, it works equally for
 * a position reached by replaying a record.
 */
#include "frontend/board/board_grid.h"

namespace brantic::core {

namespace {

// The ranges keep all four cells on the board; step is the index distance between neighbours.
// Falling from column 0, row 3 visits cells 3, 8, 13 and 18, ending at column 3, row 0.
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

// Four cells from first on whose stones add up to sum: 4 yellow, -4 red.
bool line_adds_up(const std::array<int, CELLS>& cells, int first, int step, int sum) {
  // Cells are -1, 0 or 1, so four of them reach 4 or -1 * 4 only when all are that colour.
  for (int k = 0; k < 4; ++k) sum -= cells[first + k * step];
  return sum == 0;
}

bool any_line_adds_up(const std::array<int, CELLS>& cells, int sum) {
  for (const LineScan& scan : LINE_SCANS) {
    for (int c = scan.first_column; c <= scan.last_column; ++c) {
      for (int r = scan.first_row; r <= scan.last_row; ++r) {
        if (line_adds_up(cells, c * ROWS + r, scan.step, sum)) return true;
      }
    }
  }
  return false;
}

// A column 0..6 that is not full.
bool column_playable(const BoardGrid& grid, int column) {
  return column >= 0 && column < COLUMNS && grid.heights[column] >= 0 &&
         grid.heights[column] < ROWS;
}

}  // namespace

bool has_four_in_a_line(const std::array<int, CELLS>& cells, int colour) {
  return any_line_adds_up(cells, 4 * colour);
}

int check_end(const std::array<int, CELLS>& cells) {
  // Lines are tested before fullness, so a last stone that makes four counts as a win and not a
  // draw.
  if (has_four_in_a_line(cells, 1) || has_four_in_a_line(cells, -1)) return FOUR_IN_A_LINE;
  for (int cell : cells) {
    if (cell == 0) return GAME_GOES_ON;
  }
  return BOARD_FULL;
}

bool place_stone(BoardGrid& grid, int column, int colour) {
  if (!column_playable(grid, column)) return false;
  // The height is also the row of the lowest empty cell: column 3 with two stones fills cell 3 * 6
  // + 2 = 20.
  grid.cells[column * ROWS + grid.heights[column]] = colour;
  ++grid.heights[column];
  return true;
}

bool remove_stone(BoardGrid& grid, int column) {
  if (column < 0 || column >= COLUMNS) return false;
  if (grid.heights[column] < 1 || grid.heights[column] > ROWS) return false;
  // Lowered first, so that the height then names the top stone's row.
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
