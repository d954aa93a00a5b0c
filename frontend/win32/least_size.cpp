#include "frontend/win32/least_size.h"

#include <algorithm>

#include "frontend/board/review_panel_layout.h"
#include "frontend/win32/review_place.h"
#include "frontend/win32/window_frame.h"

namespace brantic::win32 {

namespace {

// The board at its least.
constexpr int LEAST_BOARD_WIDTH = COLUMNS * LEAST_CELL_SIZE;
constexpr int LEAST_BOARD_HEIGHT = ROWS * LEAST_CELL_SIZE;

// The width of the menu bar's items side by side, however the bar is wrapped now.
int menu_bar_width(HWND window) {
  HMENU menu = GetMenu(window);
  const int items = menu ? GetMenuItemCount(menu) : 0;
  int width = 0;
  for (int i = 0; i < items; ++i) {
    RECT item;
    if (GetMenuItemRect(window, menu, i, &item)) width += item.right - item.left;
  }
  return width;
}

int window_height(HWND status_bar) {
  RECT rect;
  return status_bar && GetWindowRect(status_bar, &rect) ? rect.bottom - rect.top : 0;
}

}  // namespace

LeastSize least_window_size(HWND window, HWND status_bar, int strip_height, bool review_shown) {
  const Room panel = review_shown ? review_room(true) : Room{};
  const int panel_width = review_shown ? core::REVIEW_PANEL_WIDTH : 0;
  // A client area this large, framed with a menu bar of one line.
  RECT rect{0, 0, std::max({LEAST_BOARD_WIDTH, menu_bar_width(window), panel_width}),
            TOOLBAR_HEIGHT + strip_height + LEAST_BOARD_HEIGHT + panel.height +
                window_height(status_bar)};
  AdjustWindowRectEx(&rect, static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)), TRUE,
                     static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE)));
  const int width = rect.right - rect.left;
  int height =
      std::max<int>(rect.bottom - rect.top, MIN_WINDOW_HEIGHT + strip_height + panel.height);
  // The width follows the height while the frame is dragged: the least height gives the board
  // alone at least the least width. With the panel, whose width does not follow the height, the
  // sizing holds the frame at the least width instead.
  if (!review_shown) {
    while (proportional_right(0, 0, height, strip_height) < width) ++height;
  }
  return {width, height};
}

}  // namespace brantic::win32
