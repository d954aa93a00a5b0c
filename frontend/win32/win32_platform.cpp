#include "frontend/win32/win32_platform.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <memory>

#include "frontend/board/review_panel_layout.h"
#include "frontend/board/strip_layout.h"
#include "frontend/win32/about_box.h"
#include "frontend/win32/client_area.h"
#include "frontend/win32/controls.h"
#include "frontend/win32/file_dialogs.h"
#include "frontend/win32/review_graph.h"
#include "frontend/win32/review_place.h"
#include "frontend/win32/shell_codes.h"
#include "frontend/win32/strip_view.h"
#include "frontend/win32/window_growth.h"

namespace brantic::win32 {

namespace {

DWORD WINAPI run_work(LPVOID parameter) {
  // The thread owns the function object from here on and frees it when the work is done.
  std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(parameter));
  (*work)();
  return 0;
}

void join_thread(HANDLE& thread) {
  if (!thread) return;
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  thread = nullptr;
}

// Waits for the last thread in this place, then starts work there below normal priority.
bool start_thread(HANDLE& place, std::function<void()> work) {
  join_thread(place);
  auto* owned = new std::function<void()>(std::move(work));
  HANDLE thread = CreateThread(nullptr, 0, run_work, owned, 0, nullptr);
  if (!thread) {
    delete owned;
    return false;
  }
  SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL);
  place = thread;
  return true;
}

}  // namespace

Win32Platform::~Win32Platform() {
  join_worker();
  join_analysis_worker();
}

void Win32Platform::check_menu_item(int command, bool checked) {
  CheckMenuItem(shell_.menu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void Win32Platform::enable_menu_item(int command, bool enabled) {
  EnableMenuItem(shell_.menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void Win32Platform::message_box(const std::string& text, const std::string& title) {
  MessageBoxA(shell_.main_window, text.c_str(), title.c_str(), MB_OK);
}

void Win32Platform::post_command(int command) {
  // Posting returns at once; the command runs later from the message loop, as if chosen in the
  // menu.
  PostMessageA(shell_.main_window, WM_COMMAND, command, 0);
}

void Win32Platform::invalidate(bool erase) {
  InvalidateRect(shell_.main_window, nullptr, erase);
}

void Win32Platform::draw_board(const core::BoardGrid& grid) {
  draw_client_area(shell_, grid);
}

void Win32Platform::clear_status_bar() {
  set_status_bar_text(shell_.status_bar, "");
}

void Win32Platform::set_toolbar_image(int command, core::ToolbarImage image) {
  SendMessageA(shell_.toolbar, TB_CHANGEBITMAP, command, MAKELPARAM(toolbar_image_index(image), 0));
}

void Win32Platform::show_analysis_strip(bool shown) {
  BoardView& view = shell_.view;
  if (view.strip_shown == shown) return;
  view.strip_shown = shown;
  HWND window = shell_.main_window;
  if (shown) {
    // The window grows by the strip the board wants, so that the board keeps its size, as far
    // as the monitor's work area allows; the board gives up the rest, and the strip is laid out
    // for the board it then has.
    const int strip = core::strip_height(board_on_screen(view).width);
    shell_.strip_from_board = strip - grow_window(window, {0, strip}).height;
  } else {
    // The window gives back the strip as high as it is now, which the window's size may have
    // changed since it appeared, less what the board gave up for it: the board keeps its size,
    // or takes back what it gave.
    shrink_window(window, {0, std::max(0, view.strip_height - shell_.strip_from_board)});
    shell_.strip_from_board = 0;
  }
  lay_out_again(window);
}

void Win32Platform::show_column_marks(const core::ColumnMarks& marks) {
  // The marks are kept even while the strip is hidden and draw_strip paints nothing, so they are
  // there when it is shown.
  shell_.view.marks = marks;
  draw_strip(shell_.view);
  InvalidateRect(shell_.main_window, nullptr, FALSE);
}

void Win32Platform::show_review_panel(bool shown) {
  ReviewView& review = shell_.review;
  if (review.shown == shown) return;
  HWND window = shell_.main_window;
  // The panel goes, or stands, where the client area as it is now puts it; the window grows or
  // shrinks that way.
  RECT client;
  GetClientRect(window, &client);
  const Room room = review_room(core::review_panel_below(client.right, client.bottom));
  show_review_controls(window, review, shown);
  Room& from_board = shell_.review_from_board;
  if (shown) {
    const Room growth = grow_window(window, room);
    from_board = {room.width - growth.width, room.height - growth.height};
  } else {
    // The room the panel takes where it stands now, less what the board gave up for it there:
    // the board keeps its size, even where the panel has moved since it came.
    shrink_window(window, {std::max(0, room.width - from_board.width),
                           std::max(0, room.height - from_board.height)});
    from_board = {};
  }
  lay_out_again(window);
}

void Win32Platform::show_review(const core::GameReview& review) {
  ReviewView& view = shell_.review;
  set_review(view, review);
  draw_review_panel(shell_.view, view);
  const Box& graph = view.place.graph;
  const RECT area{graph.x, graph.y, graph.x + graph.width, graph.y + graph.height};
  InvalidateRect(shell_.main_window, &area, FALSE);
}

void Win32Platform::quit() {
  PostQuitMessage(0);
}

std::optional<std::string> Win32Platform::open_file_dialog() {
  return choose_game_to_open(shell_.instance);
}

std::optional<std::string> Win32Platform::save_file_dialog() {
  return choose_game_to_save(shell_.instance);
}

core::DocumentOpening Win32Platform::open_document(const std::string& target) {
  HINSTANCE code = ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOW);
  return document_opening(reinterpret_cast<INT_PTR>(code));
}

std::optional<int> Win32Platform::show_about(const std::string& book_note) {
  INT_PTR result = DialogBoxParamA(shell_.instance, "VXABOUT", shell_.main_window, about_dlg_proc,
                                   reinterpret_cast<LPARAM>(&book_note));
  if (result != -1) return std::nullopt;
  return static_cast<int>(GetLastError());
}

bool Win32Platform::start_worker(std::function<void()> work) {
  return start_thread(worker_, std::move(work));
}

void Win32Platform::join_worker() {
  join_thread(worker_);
}

bool Win32Platform::start_analysis_worker(std::function<void()> work) {
  return start_thread(analysis_worker_, std::move(work));
}

void Win32Platform::join_analysis_worker() {
  join_thread(analysis_worker_);
}

void Win32Platform::post_engine_result(int column, int turn) {
  // Sending instead of posting could deadlock: the window's thread may be waiting in join_worker
  // and could not answer.
  PostMessageA(shell_.main_window, WM_ENGINE_RESULT, static_cast<WPARAM>(column), turn);
}

void Win32Platform::post_analysis_news() {
  PostMessageA(shell_.main_window, WM_ANALYSIS_NEWS, 0, 0);
}

}  // namespace brantic::win32
