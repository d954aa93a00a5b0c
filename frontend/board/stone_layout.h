// Where the stones of a grid are drawn on a board, for every shell's painter.
#pragma once

#include "frontend/board/board_geometry.h"
#include "frontend/board/board_grid.h"

namespace brantic::core {

struct PlacedStone {
  int x;  // left edge, in the coordinates of the board's rectangle
  int y;  // top edge
  int size;
  int colour;  // 1 yellow, -1 red
};

// Calls draw(PlacedStone) for every stone of the grid on this board (board_rect): each stone
// fills its square cell, so it sits in the hole that background_rect puts there.
template <typename Draw>
void for_each_stone(const BoardGrid& grid, const BoardRect& board, Draw draw) {
  const int size = board.width / COLUMNS;
  for (int c = 0; c < COLUMNS; ++c) {
    for (int r = 0; r < ROWS; ++r) {
      const int colour = grid.cells[c * ROWS + r];
      if (colour == 1 || colour == -1)
        draw(PlacedStone{board.x + c * size, board.y + (ROWS - 1 - r) * size, size, colour});
    }
  }
}

}  // namespace brantic::core
