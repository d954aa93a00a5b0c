#include "frontend/win32/review_view.h"

#include <string>

#include "frontend/board/review_panel_layout.h"
#include "frontend/win32/gdi_colour.h"

namespace brantic::win32 {

namespace {

constexpr int LIST_ID = 300;
constexpr int SUMMARY_ID = 301;
constexpr int FONT_PIXELS = 12;

HWND create_child(HWND main_window, HINSTANCE instance, const char* window_class, DWORD style,
                  DWORD extended_style, int id) {
  return CreateWindowExA(extended_style, window_class, "", WS_CHILD | style, 0, 0, 0, 0,
                         main_window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                         nullptr);
}

std::string summary_text(const core::GameReview& review) {
  return review.yellow_summary + "\r\n" + review.red_summary + "\r\n" + review.first_turning_point;
}

// The height the summary's texts take, wrapped at words as the static text wraps them.
int summary_height(const ReviewView& view, int width) {
  const std::string text = summary_text(view.review);
  HDC dc = GetDC(view.summary);
  HGDIOBJ old_font = SelectObject(dc, view.font);
  RECT area{0, 0, width, 0};
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old_font);
  ReleaseDC(view.summary, dc);
  return area.bottom - area.top;
}

void set_rows(HWND list, const std::vector<core::ReviewRow>& before,
              const std::vector<core::ReviewRow>& rows) {
  const auto top = SendMessageA(list, LB_GETTOPINDEX, 0, 0);
  if (rows.size() != before.size()) {
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (const core::ReviewRow& row : rows) {
      SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(core::row_text(row).c_str()));
    }
  } else {
    // Only the rows that changed, so that a row becoming known leaves the others alone.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i] == before[i]) continue;
      SendMessageA(list, LB_DELETESTRING, i, 0);
      SendMessageA(list, LB_INSERTSTRING, i,
                   reinterpret_cast<LPARAM>(core::row_text(rows[i]).c_str()));
    }
  }
  SendMessageA(list, LB_SETTOPINDEX, top, 0);
}

}  // namespace

void create_review_controls(HWND main_window, HINSTANCE instance, ReviewView& view) {
  view.font = CreateFontA(-FONT_PIXELS, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_SWISS, "Tahoma");
  view.background = CreateSolidBrush(colour_ref(core::REVIEW_BACKGROUND));
  view.list = create_child(
      main_window, instance, "LISTBOX",
      WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
      WS_EX_CLIENTEDGE, LIST_ID);
  view.summary =
      create_child(main_window, instance, "STATIC", SS_LEFT | SS_NOPREFIX, 0, SUMMARY_ID);
  for (HWND control : {view.list, view.summary}) {
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(view.font), FALSE);
  }
}

void delete_review_tools(ReviewView& view) {
  DeleteObject(view.font);
  DeleteObject(view.background);
  view.font = nullptr;
  view.background = nullptr;
}

void show_review_controls(HWND main_window, ReviewView& view, bool shown) {
  view.shown = shown;
  if (shown) return;
  if (GetFocus() == view.list) SetFocus(main_window);
  for (HWND control : {view.list, view.summary}) ShowWindow(control, SW_HIDE);
  SendMessageA(view.list, LB_RESETCONTENT, 0, 0);
  SetWindowTextA(view.summary, "");
  view.review = {};
  view.place = {};
}

void place_review_controls(ReviewView& view, const Box& panel, bool below) {
  if (panel.width <= 0 || panel.height <= 0) {
    // Giving way to the board: hidden, the review kept for when the panel has room again.
    if (GetFocus() == view.list) SetFocus(GetParent(view.list));
    for (HWND control : {view.list, view.summary}) ShowWindow(control, SW_HIDE);
    view.place = {};
    return;
  }
  const ReviewPlace place =
      review_parts(panel, below, summary_height(view, review_inner_width(panel.width)));
  view.place = place;
  const auto move = [](HWND control, const Box& box) {
    SetWindowPos(control, nullptr, box.x, box.y, box.width, box.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  };
  move(view.list, place.list);
  move(view.summary, place.summary);
}

void set_review(ReviewView& view, const core::GameReview& review) {
  const std::string summary = summary_text(review);
  const bool new_summary = summary != summary_text(view.review);
  SendMessageA(view.list, WM_SETREDRAW, FALSE, 0);
  set_rows(view.list, view.review.rows, review.rows);
  view.review = review;
  select_shown_row(view);
  SendMessageA(view.list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(view.list, nullptr, TRUE);
  if (!new_summary) return;
  SetWindowTextA(view.summary, summary.c_str());
  // Longer or shorter texts move the line between the list and the summary.
  if (view.shown) place_review_controls(view, view.place.panel, view.place.below);
}

void select_shown_row(const ReviewView& view) {
  // Row 0 holds the first move; -1 selects none, leaving the caret, from which the list's keys
  // move, where it was: at the start it goes to the first row, scrolled into view.
  if (view.review.shown_move == 0) SendMessageA(view.list, LB_SETCURSEL, 0, 0);
  SendMessageA(view.list, LB_SETCURSEL, view.review.shown_move - 1, 0);
}

int chosen_row_moves(const ReviewView& view) {
  const auto row = SendMessageA(view.list, LB_GETCURSEL, 0, 0);
  return row == LB_ERR ? 0 : static_cast<int>(row) + 1;
}

HBRUSH review_control_colours(const ReviewView& view, HWND control, HDC dc) {
  if (control != view.list && control != view.summary) return nullptr;
  SetTextColor(dc, colour_ref(core::REVIEW_TEXT));
  SetBkColor(dc, colour_ref(core::REVIEW_BACKGROUND));
  return view.background;
}

HWND keyboard_stop_after(HWND main_window, const ReviewView& view, const MSG& message) {
  if (message.message != WM_KEYDOWN) return nullptr;
  if (message.hwnd == view.list) {
    return message.wParam == VK_TAB || message.wParam == VK_ESCAPE ? main_window : nullptr;
  }
  // The main window and the list are the only stops: Shift+Tab goes where Tab goes.
  if (message.hwnd == main_window && message.wParam == VK_TAB && IsWindowVisible(view.list)) {
    return view.list;
  }
  return nullptr;
}

bool list_navigation_key(const ReviewView& view, const MSG& message) {
  if (message.hwnd != view.list || message.message != WM_KEYDOWN) return false;
  switch (message.wParam) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
      return true;
    default:
      return false;
  }
}

bool key_press_for_list(const ReviewView& view, const MSG& message) {
  return message.hwnd == view.list && message.message == WM_KEYDOWN;
}

}  // namespace brantic::win32
