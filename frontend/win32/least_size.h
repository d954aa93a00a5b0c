// The least size of the main window: the menu bar on one line, the toolbar, the strip when it is
// shown, a board of the least size and the status bar below it, in the board's proportions; with
// the review panel shown, the panel below the board (where a window that small puts it) at its
// full width.
#pragma once

#include <windows.h>

namespace brantic::win32 {

struct LeastSize {
  int width;
  int height;
};

// Measured on the window as it is: its menu bar's items and its status bar.
LeastSize least_window_size(HWND window, HWND status_bar, int strip_height, bool review_shown);

}  // namespace brantic::win32
