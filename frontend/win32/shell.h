// The window handles and drawing state of the Windows program.
#pragma once

#include <windows.h>

#include "engine/status_text.h"
#include "frontend/win32/board_view.h"

namespace brantic {

struct Shell {
  HINSTANCE instance = nullptr;
  HWND main_window = nullptr;
  HMENU menu = nullptr;
  HWND status_bar = nullptr;
  HWND toolbar = nullptr;
  BoardView view;
  // The status line last given to the status bar.
  char shown_status[STATUS_TEXT_SIZE] = {};
};

}  // namespace brantic
