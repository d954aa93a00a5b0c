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
  int strip_growth = 0;  // how much the window grew when the analysis strip appeared
  Room review_growth;    // and when the review panel appeared
};

}  // namespace brantic::win32
