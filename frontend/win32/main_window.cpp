#include "frontend/win32/main_window.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <string>

#include "engine/data_folder.h"
#include "frontend/actions/analysis_lifecycle.h"
#include "frontend/flow/game_flow.h"
#include "frontend/flow/window_steps.h"
#include "frontend/win32/controls.h"
#include "frontend/win32/least_size.h"
#include "frontend/win32/shell_codes.h"
#include "frontend/win32/strip_view.h"
#include "frontend/win32/window_frame.h"

namespace brantic::win32 {

namespace {

App* app_of(HWND window) {
  return reinterpret_cast<App*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LeastSize least_size(const App& app, HWND window) {
  return least_window_size(window, app.shell.status_bar, app.shell.view.strip_height);
}

LRESULT on_create(App& app, HWND window) {
  app.shell.main_window = window;
  create_drawing_surfaces(window, app.shell.view);
  DragAcceptFiles(window, TRUE);
  app.shell.menu = GetMenu(window);
  core::window_created(app.state, app.platform);
  load_bitmaps(window, app.shell.view.images, path_in_folder(app.state.folders.data, "bmp"));
  return 0;
}

// The settings are written while the window is still there, so that a failure can be shown in
// a box it owns; then the window is destroyed as usual.
LRESULT on_close(App& app, HWND window) {
  if (core::window_closing(app.state, app.platform)) DestroyWindow(window);
  return 0;
}

LRESULT on_destroy(App& app) {
  delete_back_buffer(app.shell.view);
  core::window_destroyed(app.state, app.platform);
  return 0;
}

LRESULT on_size(App& app, HWND window, WPARAM wparam, LPARAM lparam) {
  BoardView& view = app.shell.view;
  int part_edge = LOWORD(lparam);
  view.board_width = part_edge;
  view.board_height = HIWORD(lparam) - TOOLBAR_HEIGHT - view.strip_height;
  SendMessageA(app.shell.status_bar, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&part_edge));
  SendMessageA(app.shell.status_bar, WM_SIZE, wparam, lparam);
  SendMessageA(app.shell.toolbar, WM_SIZE, wparam, lparam);
  RECT status;
  if (app.shell.status_bar && GetWindowRect(app.shell.status_bar, &status)) {
    view.status_height = status.bottom - status.top;
  }
  draw_board(window, view, app.state.grid);
  draw_strip(view);
  InvalidateRect(window, nullptr, FALSE);
  return 0;
}

// A click left or right of the board goes to no column.
LRESULT on_left_button_down(App& app, LPARAM lparam) {
  const core::BoardRect board = board_on_screen(app.shell.view);
  const int x = GET_X_LPARAM(lparam) - board.x;
  core::handle_click(app.state, app.platform, x < 0 ? -1 : x, board.width);
  return 0;
}

LRESULT on_notify(const NMHDR& header) {
  if (header.code != TTN_NEEDTEXTA) return 0;
  auto& info = const_cast<NMTTDISPINFOA&>(reinterpret_cast<const NMTTDISPINFOA&>(header));
  if (const char* tip = core::toolbar_tooltip(static_cast<int>(header.idFrom))) {
    info.lpszText = const_cast<char*>(tip);
  }
  return 0;
}

// Copies the engine's status line to the status bar when it has changed, and the analysis'
// latest values to the strip.
LRESULT on_timer(App& app) {
  core::relay_column_marks(app.state, app.platform);
  if (const auto line = app.shell.status_relay.changed_line(app.state.status)) {
    set_status_bar_text(app.shell.status_bar, line->c_str());
  }
  return 0;
}

// The width follows the height, keeping the board's proportions; the window keeps its least
// height, so that the menu bar stays on one line and the board and status bar fit.
LRESULT on_sizing(WPARAM edge, RECT& rect, int least_height, int strip_height) {
  if (rect.bottom - rect.top < least_height) {
    bool top_edge = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
    if (top_edge) {
      rect.top = rect.bottom - least_height;
    } else {
      rect.bottom = rect.top + least_height;
    }
  }
  rect.right = proportional_right(rect.left, rect.top, rect.bottom, strip_height);
  return 0;
}

// The least size for every change of size, dragged, set by a program or by the window manager
// under Wine: the system applies it to all of them through this message.
LRESULT on_get_min_max_info(MINMAXINFO& limits, LeastSize least) {
  limits.ptMinTrackSize.x = least.width;
  limits.ptMinTrackSize.y = least.height;
  return 0;
}

// A dropped path of any length is read whole: one the system cannot open is refused with its
// reason when it is loaded, never cut or ignored.
LRESULT on_drop_files(App& app, HDROP drop) {
  const UINT bytes = DragQueryFileA(drop, 0, nullptr, 0);
  std::string path(bytes, '\0');
  const bool usable = bytes > 0 && DragQueryFileA(drop, 0, path.data(), bytes + 1) == bytes;
  DragFinish(drop);
  if (usable) core::file_dropped(app.state, app.platform, path);
  return 0;
}

LRESULT dispatch(App& app, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      return on_create(app, window);
    case WM_CLOSE:
      return on_close(app, window);
    case WM_DESTROY:
      return on_destroy(app);
    case WM_SIZE:
      return on_size(app, window, wparam, lparam);
    case WM_PAINT:
      paint_window(window, app.shell.view);
      return 0;
    case WM_NOTIFY:
      return on_notify(*reinterpret_cast<const NMHDR*>(lparam));
    case WM_COMMAND:
      core::handle_command(app.state, app.platform, command_of(wparam));
      return 0;
    case WM_TIMER:
      return on_timer(app);
    case WM_LBUTTONDOWN:
      return on_left_button_down(app, lparam);
    case WM_SIZING:
      return on_sizing(wparam, *reinterpret_cast<RECT*>(lparam), least_size(app, window).height,
                       app.shell.view.strip_height);
    case WM_GETMINMAXINFO:
      return on_get_min_max_info(*reinterpret_cast<MINMAXINFO*>(lparam), least_size(app, window));
    case WM_DROPFILES:
      return on_drop_files(app, reinterpret_cast<HDROP>(wparam));
    case WM_ENGINE_RESULT:
      core::handle_engine_result(app.state, app.platform, static_cast<int>(wparam),
                                 static_cast<int>(lparam));
      return 0;
    default:
      return DefWindowProcA(window, message, wparam, lparam);
  }
}

}  // namespace

LRESULT CALLBACK main_wnd_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  App* app = app_of(window);
  if (!app) return DefWindowProcA(window, message, wparam, lparam);
  return dispatch(*app, window, message, wparam, lparam);
}

}  // namespace brantic::win32
