// The review panel's controls: the list of moves (an owner-drawn list box whose rows keep the
// words row_text gives them, for screen readers and tests) and the summary under it (a static
// text); the graph above them is painted into the back buffer (review_graph.h).
#pragma once

#include <windows.h>

#include "frontend/board/game_review.h"
#include "frontend/win32/review_place.h"

namespace brantic::win32 {

struct ReviewView {
  HWND list = nullptr;
  HWND summary = nullptr;
  HFONT font = nullptr;  // the list's and the summary's
  HBRUSH background = nullptr;
  bool shown = false;
  ReviewPlace place;        // from the last layout; empty while hidden
  core::GameReview review;  // what the panel shows
};

// The list and the summary, hidden, with their font and the panel's background brush.
void create_review_controls(HWND main_window, HINSTANCE instance, ReviewView& view);

// The font and the brush, once the controls are gone.
void delete_review_tools(ReviewView& view);

// Marks the panel shown (its controls appear once placed), or hides the controls and forgets the
// review they showed; the keyboard goes back to the main window when the list had it.
void show_review_controls(HWND main_window, ReviewView& view, bool shown);

// Lays the panel's parts out in the panel, the summary as high as its texts need, and moves the
// controls there and shows them; an empty panel (one giving way to the board) hides them and
// places nothing, keeping the review.
void place_review_controls(ReviewView& view, const Box& panel, bool below);

// The review's rows into the list, the row of the position shown selected and scrolled into
// view, and the summary's texts.
void set_review(ReviewView& view, const core::GameReview& review);

// The list's selection back on the row of the position shown (none for the empty board), after a
// row was chosen that the board did not step to.
void select_shown_row(const ReviewView& view);

// The number of moves of the row the list has selected, or 0 for none.
int chosen_row_moves(const ReviewView& view);

// The panel's colours for a control of the panel about to paint with this context; null for any
// other control.
HBRUSH review_control_colours(const ReviewView& view, HWND control, HDC dc);

// Where a key press moves the keyboard, as Tab moves it between the controls of a dialog box:
// Tab or Shift+Tab from the main window into the list while the panel shows it; Tab, Shift+Tab
// or Escape from the list back to the main window, where the keys are the game's again. Null for
// any other key.
HWND keyboard_stop_after(HWND main_window, const ReviewView& view, const MSG& message);

// A key the list keeps while it has the keyboard: its moves through the rows (Up, Down, Page Up,
// Page Down, Home, End) are then no accelerators of the main window.
bool list_navigation_key(const ReviewView& view, const MSG& message);

// A key press for the list, which must not become a character: the list would look for a row
// starting with it.
bool key_press_for_list(const ReviewView& view, const MSG& message);

}  // namespace brantic::win32
