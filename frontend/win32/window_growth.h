// The main window growing for a part shown inside it (the analysis strip, the review panel), so
// that the board keeps its size, and giving that room back when the part goes.
#pragma once

#include <windows.h>

#include "frontend/win32/window_frame.h"

namespace brantic::win32 {

// Grows the window by room, as far as its monitor's work area allows, and returns what it grew
// by. A maximised or minimised window keeps its size and grows by nothing.
Room grow_window(HWND window, Room room);

// Gives back what grow_window took; a maximised or minimised window keeps its size.
void shrink_window(HWND window, Room taken);

// Lays the client area out again at its present size: a window whose size did not change (a
// maximised one, or one the work area held back) gets no WM_SIZE of its own.
void lay_out_again(HWND window);

}  // namespace brantic::win32
