// Where the stones of a grid are drawn in a board area, for every shell's painter.
#pragma once

#include "frontend/board/board_geometry.h"
#include "frontend/board/board_grid.h"

namespace brantic::core {

struct PlacedStone {
  int x;  // left edge, relative to the board area
  int y;  // top edge, relative to the board area
  int size;
  int colour;  // 1 yellow, -1 red
};

// Calls draw(PlacedStone) for every stone of the grid in a board area of this size whose
// background's foot of covered_foot pixels holds no row.
template <typename Draw>
void for_each_stone(const BoardGrid& grid, int board_width, int board_height, int covered_foot,
                    Draw draw) {
  const int size = cell_size(board_width);
  const int step = row_step(board_height, covered_foot);
  for (int c = 0; c < COLUMNS; ++c) {
    for (int r = 0; r < ROWS; ++r) {
      const int colour = grid.cells[c * ROWS + r];
      if (colour == 1 || colour == -1)
        draw(PlacedStone{c * size, (ROWS - 1 - r) * step, size, colour});
    }
  }
}

}  // namespace brantic::core
