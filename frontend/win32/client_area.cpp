#include "frontend/win32/client_area.h"

#include "frontend/win32/client_parts.h"
#include "frontend/win32/review_graph.h"
#include "frontend/win32/review_place.h"
#include "frontend/win32/strip_view.h"

namespace brantic::win32 {

void lay_out_client(Shell& shell, int width, int height) {
  BoardView& view = shell.view;
  const int status = status_bar_height(view);
  const ClientParts parts =
      client_parts(width, height, status, view.strip_shown, shell.review.shown);
  const ClientSplit split = split_client(width, height, parts.bands, status, parts.review);
  view.band_height = parts.bands.toolbar;
  view.strip_height = parts.bands.strip;
  view.board_width = split.board_width;
  view.board_height = split.board_height;
  ShowWindow(shell.toolbar, parts.bands.toolbar > 0 ? SW_SHOWNA : SW_HIDE);
  if (shell.review.shown) place_review_controls(shell.review, split.panel, split.panel_below);
}

void draw_client_area(Shell& shell, const core::BoardGrid& grid) {
  draw_board(shell.main_window, shell.view, grid);
  draw_strip(shell.view);
  draw_review_panel(shell.view, shell.review);
  InvalidateRect(shell.main_window, nullptr, FALSE);
}

}  // namespace brantic::win32
