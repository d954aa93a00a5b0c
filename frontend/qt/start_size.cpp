#include "frontend/qt/start_size.h"

#include <algorithm>

#include "frontend/qt/board_widget.h"

namespace brantic::qt {

QSize start_size(QSize screen, QSize chrome, int status_width) {
  const QSize room = screen - FRAME_ALLOWANCE;
  // A board as wide as the status line keeps the window in its proportions.
  const int board_for_status = ((status_width - chrome.width()) * 6 + 6) / 7;
  int board_height = std::max(screen.height() / 2, board_for_status);
  board_height = std::min(board_height, room.height() - chrome.height());
  board_height = std::min(board_height, (room.width() - chrome.width()) * 6 / 7);
  board_height = std::max(board_height, BOARD_MIN_HEIGHT);
  const int board_width = board_height * 7 / 6;
  // Where the screen is too low for that board, the window is widened for the status line
  // and the board is centred.
  const int width = std::max(board_width + chrome.width(), std::min(status_width, room.width()));
  return {width, board_height + chrome.height()};
}

}  // namespace brantic::qt
