// The main window's frame: its start size and place, the toolbar band above the board, the room a
// part shown beside or below the board takes, and the proportional resizing.
#pragma once

#include "engine/bitboard.h"

namespace brantic::win32 {

// The band at the top of the client area covered by the toolbar; the board starts below it.
constexpr int TOOLBAR_HEIGHT = 30;

// The window's start size: 352 wide, 362 plus the toolbar band high.
constexpr int WINDOW_WIDTH = 352;
constexpr int WINDOW_HEIGHT = 362 + TOOLBAR_HEIGHT;

// Height taken by the frame, menu, toolbar and status bar when the window is resized.
constexpr int WINDOW_CHROME_HEIGHT = 90;
// The least size of a cell; below it the board would be too small to play on.
constexpr int LEAST_CELL_SIZE = 24;
// Below this height the board would be too small to play on, whatever the frame measures.
constexpr int MIN_WINDOW_HEIGHT = WINDOW_CHROME_HEIGHT + ROWS * LEAST_CELL_SIZE;

struct WindowOrigin {
  int x;
  int y;
};

// Centred on the screen; the vertical centring leaves the toolbar band out.
inline WindowOrigin window_origin(int screen_width, int screen_height) {
  return {(screen_width - WINDOW_WIDTH) / 2,
          (screen_height - (WINDOW_HEIGHT - TOOLBAR_HEIGHT)) / 2};
}

// The room a part takes from the board area: beside the board (width), below it (height).
struct Room {
  int width = 0;
  int height = 0;
  bool operator==(const Room&) const = default;
};

// The right edge that keeps the board's proportion of columns to rows for a window of this
// height, with a strip of strip_height above the board and a panel taking panel beside or below.
inline int proportional_right(int left, int top, int bottom, int strip_height = 0,
                              Room panel = {}) {
  return left + panel.width +
         COLUMNS * (bottom - top - WINDOW_CHROME_HEIGHT - strip_height - panel.height) / ROWS;
}

}  // namespace brantic::win32
