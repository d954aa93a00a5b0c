// The window handles and drawing state of the Windows program.
#pragma once

#include <windows.h>

#include "frontend/engine_link/status_relay.h"
#include "frontend/win32/board_view.h"
#include "frontend/win32/review_view.h"
#include "frontend/win32/window_frame.h"

namespace brantic::win32 {

struct Shell {
  HINSTANCE instance = nullptr;
  HWND main_window = nullptr;
  HMENU menu = nullptr;
  HWND status_bar = nullptr;
  HWND toolbar = nullptr;
  BoardView view;
  core::StatusRelay status_relay;
  ReviewView review;
  // How much of the analysis strip's height the board gave up when the strip appeared, where the
  // window could not grow by all of it.
  int strip_from_board = 0;
  Room review_from_board;  // and of the review panel's room, where it stood when it came
};

}  // namespace brantic::win32
