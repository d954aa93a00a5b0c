// The analysis strip between the toolbar band and the board, drawn into the back buffer.
#pragma once

#include "frontend/win32/board_view.h"

namespace brantic::win32 {

// Paints the strip with view.marks when it is shown; the caller invalidates the window.
void draw_strip(BoardView& view);

}  // namespace brantic::win32
