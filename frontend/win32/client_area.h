// The main window's client area: split between the board and the review panel, and drawn.
#pragma once

#include "frontend/board/board_grid.h"
#include "frontend/win32/shell.h"

namespace brantic::win32 {

// Splits a client area of this size between the board area and the review panel when it is
// shown, and moves the panel's controls to their place.
void lay_out_client(Shell& shell, int width, int height);

// Draws the board, the strip and the panel into the back buffer and invalidates the window.
void draw_client_area(Shell& shell, const core::BoardGrid& grid);

}  // namespace brantic::win32
