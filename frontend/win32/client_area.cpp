#include "frontend/win32/client_area.h"

#include "frontend/board/strip_layout.h"
#include "frontend/win32/review_graph.h"
#include "frontend/win32/review_place.h"
#include "frontend/win32/strip_view.h"

namespace brantic::win32 {

void lay_out_client(Shell& shell, int width, int height) {
  BoardView& view = shell.view;
  const int status = status_bar_height(view);
  // The strip and the board share the board area without the strip, less the status bar's foot.
  const ClientSplit area = split_client(width, height, 0, status, shell.review.shown);
  view.strip_height = view.strip_shown
                          ? core::strip_height_in_area(area.board_width, area.board_height - status)
                          : 0;
  const ClientSplit split =
      split_client(width, height, view.strip_height, status, shell.review.shown);
  view.board_width = split.board_width;
  view.board_height = split.board_height;
  if (shell.review.shown) place_review_controls(shell.review, split.panel, split.panel_below);
}

void draw_client_area(Shell& shell, const core::BoardGrid& grid) {
  draw_board(shell.main_window, shell.view, grid);
  draw_strip(shell.view);
  draw_review_panel(shell.view, shell.review);
  InvalidateRect(shell.main_window, nullptr, FALSE);
}

}  // namespace brantic::win32
