// The review panel's background and its graph of the game, painted into the back buffer: one bar
// per move, the bar of the position shown on a band of its own, and the verdict's symbol beside
// the bar of every mistake and blunder.
#pragma once

#include "frontend/win32/board_view.h"
#include "frontend/win32/review_view.h"

namespace brantic::win32 {

// Paints the panel when it is shown; the caller invalidates the window.
void draw_review_panel(BoardView& board, const ReviewView& review);

// The number of moves of the position whose bar lies under the client point, or 0 for none.
int review_move_at(const ReviewView& review, int x, int y);

}  // namespace brantic::win32
