#include "frontend/qt/start_size.h"

#include <algorithm>

#include "frontend/board/board_geometry.h"
#include "frontend/qt/board_widget.h"

namespace brantic::qt {

QSize start_size(QSize screen, QSize chrome, int status_width) {
  const QSize room = screen - FRAME_ALLOWANCE;
  // A board as wide as the status line keeps the window in its proportions.
  const int board_for_status = core::board_height_for_width(status_width - chrome.width() + 1);
  int board_height = std::max(screen.height() / 2, board_for_status);
  board_height = std::min(board_height, room.height() - chrome.height());
  board_height =
      std::min(board_height, core::board_height_for_width(room.width() - chrome.width()));
  board_height = std::max(board_height, BOARD_MIN_HEIGHT);
  const int board_width = core::board_width_for_height(board_height);
  // Where the screen is too low for that board, the window is widened for the status line
  // and the board is centred.
  const int width = std::max(board_width + chrome.width(), std::min(status_width, room.width()));
  return {width, board_height + chrome.height()};
}

}  // namespace brantic::qt
