// What every shell draws of the board images: a shared copy of the image half of the Windows
// program's board geometry, kept here for the browser shell until the shells all read it from
// the core.
#pragma once

namespace brantic::board_image {

// Source rectangles used of the board images (background.bmp and the stones with their mask).
constexpr int BACKGROUND_SOURCE_SIZE = 346;
constexpr int STONE_SOURCE_SIZE = 100;

// The board is 7 cells wide and 6 high; a stone is one cell wide.
constexpr int BOARD_COLUMNS = 7;
constexpr int BOARD_ROWS = 6;

// On Windows the status bar covers this much of the background's foot and the rows are spaced
// over the rest; a shell whose status line lies outside the board shows this foot below it.
constexpr int COVERED_FOOT = 18;

}  // namespace brantic::board_image
