// The Windows messages' and calls' numbers, turned into the core's plain values.
#pragma once

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "frontend/window/platform.h"

namespace brantic::win32 {

// The other programs give the same numbers for the same failures.
static_assert(core::DOCUMENT_NOT_FOUND_CODE == ERROR_FILE_NOT_FOUND);
static_assert(core::NO_VIEWER_CODE == SE_ERR_NOASSOC);

// The command of a WM_COMMAND message: its low word (the high word tells a menu from a key).
inline int command_of(WPARAM wparam) {
  return LOWORD(wparam);
}

// ShellExecute's result: above 31 it opened; at or below, the system's error number.
inline core::DocumentOpening document_opening(INT_PTR shell_execute_code) {
  using core::DocumentResult;
  constexpr INT_PTR LAST_ERROR_CODE = 31;
  const int code = static_cast<int>(shell_execute_code);
  if (shell_execute_code > LAST_ERROR_CODE) return {DocumentResult::opened, code};
  if (code == ERROR_FILE_NOT_FOUND) return {DocumentResult::not_found, code};
  if (code == SE_ERR_NOASSOC) return {DocumentResult::no_viewer, code};
  return {DocumentResult::failed, code};
}

}  // namespace brantic::win32
