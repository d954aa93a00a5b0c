// The geometry of the board images, shared by every shell's painter and by the image generator.
#pragma once

namespace brantic::core {

// Source rectangles used of the board images.
constexpr int BACKGROUND_SOURCE_SIZE = 346;
constexpr int STONE_SOURCE_SIZE = 100;

// The board area of the Windows program at its start size, where the background's holes sit
// under the stones; the image generator draws the holes for this layout.
constexpr int START_BOARD_WIDTH = 336;
constexpr int START_BOARD_HEIGHT = 300;
// Part of the background's foot that the Windows status bar covers at every size (the system's
// caption button height); the rows are spaced over the rest.
constexpr int COVERED_FOOT = 18;

constexpr int cell_size(int board_width) {
  return board_width / 7;
}

constexpr int row_step(int board_height, int covered_foot) {
  return (board_height - covered_foot) / 6;
}

}  // namespace brantic::core
