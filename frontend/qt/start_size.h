// The size the main window opens at on a given screen.
#pragma once

#include <QSize>

namespace brantic::qt {

// Room left on the screen for the window manager's frame around the window.
constexpr QSize FRAME_ALLOWANCE(16, 48);

// The window's size (without its frame) on a screen of the given available size, around the
// menu bar, toolbar and status bar (chrome) and wide enough for a status line of
// status_width pixels: the board at half the screen's height or more when the status line
// needs it, never beyond the screen, and at least the least board.
QSize start_size(QSize screen, QSize chrome, int status_width);

}  // namespace brantic::qt
