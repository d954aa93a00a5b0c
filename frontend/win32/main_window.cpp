#include "frontend/win32/main_window.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <string>

#include "engine/data_folder.h"
#include "frontend/actions/analysis_lifecycle.h"
#include "frontend/board/board_geometry.h"
#include "frontend/board/strip_layout.h"
#include "frontend/flow/game_flow.h"
#include "frontend/flow/window_steps.h"
#include "frontend/win32/client_area.h"
#include "frontend/win32/controls.h"
#include "frontend/win32/least_size.h"
#include "frontend/win32/review_graph.h"
#include "frontend/win32/review_rows.h"
#include "frontend/win32/review_view.h"
#include "frontend/win32/shell_codes.h"
#include "frontend/win32/window_frame.h"

namespace brantic::win32 {

namespace {

App* app_of(HWND window) {
  return reinterpret_cast<App*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LeastSize least_size(const App& app, HWND window) {
  // The least board has narrow columns: the strip over it is as low as it goes.
  return least_window_size(window, app.shell.status_bar,
                           app.shell.view.strip_shown ? core::STRIP_HEIGHT : 0,
                           app.shell.review.shown);
}

// The room the review panel takes from the board where it is now.
Room review_panel_room(const ReviewView& review) {
  return review.shown ? review_room(review.place.below) : Room{};
}

// The panel's controls come first: the core may show the panel while the window is created.
LRESULT on_create(App& app, HWND window) {
  app.shell.main_window = window;
  create_drawing_surfaces(window, app.shell.view);
  create_review_controls(window, app.shell.instance, app.shell.review);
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
  delete_review_tools(app.shell.review);
  core::window_destroyed(app.state, app.platform);
  return 0;
}

LRESULT on_size(App& app, WPARAM wparam, LPARAM lparam) {
  int part_edge = LOWORD(lparam);
  SendMessageA(app.shell.status_bar, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&part_edge));
  SendMessageA(app.shell.status_bar, WM_SIZE, wparam, lparam);
  SendMessageA(app.shell.toolbar, WM_SIZE, wparam, lparam);
  RECT status;
  if (app.shell.status_bar && GetWindowRect(app.shell.status_bar, &status)) {
    app.shell.view.status_height = status.bottom - status.top;
  }
  lay_out_client(app.shell, LOWORD(lparam), HIWORD(lparam));
  draw_client_area(app.shell, app.state.grid);
  return 0;
}

// A click on the review panel's graph steps the board to that bar's move; the rest of the panel
// plays no column. A click on the board takes the keyboard back from the panel's list. A click
// left or right of the board goes to no column.
LRESULT on_left_button_down(App& app, HWND window, LPARAM lparam) {
  const int x = GET_X_LPARAM(lparam);
  const int y = GET_Y_LPARAM(lparam);
  const ReviewView& review = app.shell.review;
  if (review.shown && review.place.panel.contains(x, y)) {
    if (const int moves = review_move_at(review, x, y)) {
      core::handle_review_step(app.state, app.platform, moves);
    }
    return 0;
  }
  SetFocus(window);
  const core::BoardRect board = board_on_screen(app.shell.view);
  const int board_x = x - board.x;
  core::handle_click(app.state, app.platform, board_x < 0 ? -1 : board_x, board.width);
  return 0;
}

// A row chosen in the review panel's list, by a click or a key, steps the board there; where the
// board does not go (a dialog is up), the list shows the board's row again.
LRESULT on_review_list(App& app, WORD notification) {
  if (notification != LBN_SELCHANGE) return 0;
  if (const int moves = chosen_row_moves(app.shell.review)) {
    core::handle_review_step(app.state, app.platform, moves);
  }
  select_shown_row(app.shell.review);
  return 0;
}

LRESULT on_command(App& app, WPARAM wparam, LPARAM lparam) {
  if (reinterpret_cast<HWND>(lparam) == app.shell.review.list) {
    return on_review_list(app, HIWORD(wparam));
  }
  core::handle_command(app.state, app.platform, command_of(wparam));
  return 0;
}

// The panel's list and summary in the panel's colours; other controls as the system paints them.
LRESULT on_control_colour(App& app, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (HBRUSH brush = review_control_colours(app.shell.review, reinterpret_cast<HWND>(lparam),
                                            reinterpret_cast<HDC>(wparam))) {
    return reinterpret_cast<LRESULT>(brush);
  }
  return DefWindowProcA(window, message, wparam, lparam);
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

// The width follows the height, keeping the board's proportions beside or above the review panel
// where it is now; the window keeps its least size, so that the menu bar stays on one line and
// the board, the panel and the status bar fit.
LRESULT on_sizing(WPARAM edge, RECT& rect, LeastSize least, bool strip_shown, Room panel) {
  if (rect.bottom - rect.top < least.height) {
    bool top_edge = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
    if (top_edge) {
      rect.top = rect.bottom - least.height;
    } else {
      rect.bottom = rect.top + least.height;
    }
  }
  // The strip over the board this height gives, as the layout will give it.
  const int strip_and_board = rect.bottom - rect.top - WINDOW_CHROME_HEIGHT - panel.height;
  const int strip_height = strip_shown
                               ? core::strip_height_in_area(
                                     core::board_width_for_height(strip_and_board), strip_and_board)
                               : 0;
  rect.right =
      std::max<LONG>(proportional_right(rect.left, rect.top, rect.bottom, strip_height, panel),
                     rect.left + least.width);
  return 0;
}

// The least size for Windows' own sizing loop and for a size set by a program, which
// DefWindowProc holds to it on WM_WINDOWPOSCHANGING. A size that passes it by (SWP_NOSENDCHANGING)
// gets the board drawn smaller, the parts around it giving way (client_parts.h).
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
      return on_size(app, wparam, lparam);
    case WM_PAINT:
      paint_window(window, app.shell.view);
      return 0;
    case WM_NOTIFY:
      return on_notify(*reinterpret_cast<const NMHDR*>(lparam));
    case WM_COMMAND:
      return on_command(app, wparam, lparam);
    case WM_MEASUREITEM:
      measure_review_row(*reinterpret_cast<MEASUREITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_DRAWITEM:
      draw_review_row(app.shell.review, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
      return on_control_colour(app, window, message, wparam, lparam);
    case WM_TIMER:
      return on_timer(app);
    case WM_LBUTTONDOWN:
      return on_left_button_down(app, window, lparam);
    case WM_SIZING:
      return on_sizing(wparam, *reinterpret_cast<RECT*>(lparam), least_size(app, window),
                       app.shell.view.strip_shown, review_panel_room(app.shell.review));
    case WM_GETMINMAXINFO:
      return on_get_min_max_info(*reinterpret_cast<MINMAXINFO*>(lparam), least_size(app, window));
    case WM_DROPFILES:
      return on_drop_files(app, reinterpret_cast<HDROP>(wparam));
    case WM_ENGINE_RESULT:
      core::handle_engine_result(app.state, app.platform, static_cast<int>(wparam),
                                 static_cast<int>(lparam));
      return 0;
    case WM_ANALYSIS_NEWS:
      core::relay_column_marks(app.state, app.platform);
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
