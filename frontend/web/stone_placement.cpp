// The core's stone layout for the page's painter, which redraws on its own thread whenever the
// board area changes size. A pure computation: it touches nothing the window thread uses.
#include <emscripten/emscripten.h>

#include "frontend/board/stone_layout.h"

// cells: the 42 cells as the program gave them; the board area holds the rows and, below them,
// the background's foot of covered_foot pixels; out: four ints (x, y, size, colour) per stone.
// Returns the number of stones.
extern "C" EMSCRIPTEN_KEEPALIVE int web_place_stones(const int* cells, int board_width,
                                                     int board_height, int covered_foot, int* out) {
  using namespace brantic::core;
  BoardGrid grid;
  for (int i = 0; i < CELLS; ++i) grid.cells[i] = cells[i];
  int count = 0;
  const BoardRect board = board_rect(board_width, board_height - covered_foot);
  for_each_stone(grid, board, [&](const PlacedStone& stone) {
    int* slot = out + 4 * count++;
    slot[0] = stone.x;
    slot[1] = stone.y;
    slot[2] = stone.size;
    slot[3] = stone.colour;
  });
  return count;
}
