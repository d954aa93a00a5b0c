// The geometry of the board: its proportion, where it sits in a window's board area, and the
// layout of the board images, shared by every shell's painter and by the image generator.
#pragma once

#include "engine/bitboard.h"

namespace brantic::core {

// Source rectangles used of the board images.
constexpr int BACKGROUND_SOURCE_SIZE = 346;
constexpr int STONE_SOURCE_SIZE = 100;

// The board area of the Windows program at its start size, for which the image generator draws
// the background's holes: columns of cell_size, rows row_step apart, and a foot below the rows
// that the Windows status bar covers.
constexpr int START_BOARD_WIDTH = 336;
constexpr int START_BOARD_HEIGHT = 300;
// The background's foot at that size (the system's caption button height under the Windows status
// bar).
constexpr int COVERED_FOOT = 18;

constexpr int cell_size(int board_width) {
  return board_width / COLUMNS;
}

constexpr int row_step(int board_height, int covered_foot) {
  return (board_height - covered_foot) / ROWS;
}

// The rows of the board: COLUMNS by ROWS square cells.
struct BoardRect {
  int x, y, width, height;
};

// The board's width for this height, and its height for this width.
constexpr int board_width_for_height(int height) {
  return height * COLUMNS / ROWS;
}
constexpr int board_height_for_width(int width) {
  return width * ROWS / COLUMNS;
}

// The largest board of whole cells in an area of this size, centred in it; the area's
// background shows around it. Empty when the area has no room for a cell.
constexpr BoardRect board_rect(int width, int height) {
  int cell = width / COLUMNS;
  if (cell * ROWS > height) cell = height / ROWS;
  if (cell <= 0) return {0, 0, 0, 0};
  const int board_width = cell * COLUMNS;
  const int board_height = cell * ROWS;
  return {(width - board_width) / 2, (height - board_height) / 2, board_width, board_height};
}

// Where the background picture goes for a board: its holes then meet the cells, and its foot
// falls below the rows.
constexpr BoardRect background_rect(const BoardRect& board) {
  const int height = board.height * START_BOARD_HEIGHT / (START_BOARD_HEIGHT - COVERED_FOOT);
  return {board.x, board.y, board.width, height};
}

}  // namespace brantic::core
