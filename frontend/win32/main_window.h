// The main window: its state and its window procedure.
#pragma once

#include <windows.h>

#include "frontend/flow/game_state.h"
#include "frontend/win32/shell.h"
#include "frontend/win32/win32_platform.h"

namespace brantic::win32 {

constexpr char MAIN_CLASS_NAME[] = "MyWin";
constexpr UINT_PTR STATUS_TIMER = 1;

// Everything the program keeps while it runs; the window procedure finds it through the
// pointer given at window creation.
struct App {
  Shell shell;
  core::GameState state;
  Win32Platform platform{shell};
};

// Hands each message of the main window to its handler. Creation must pass the App as the
// creation parameter.
LRESULT CALLBACK main_wnd_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace brantic::win32
