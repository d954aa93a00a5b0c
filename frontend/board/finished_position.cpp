#include "frontend/board/finished_position.h"

namespace brantic::core {

bool game_is_over(const BoardGrid& grid) {
  return check_end(grid.cells) != GAME_GOES_ON;
}

std::string position_status(const BoardGrid& grid) {
  const bool yellow = has_four_in_a_line(grid.cells, 1);
  const bool red = has_four_in_a_line(grid.cells, -1);
  // A record may go on past a win, so both sides can have a line.
  if (yellow && red) return "Yellow and Red both have four in a line.";
  if (yellow) return "Yellow has four in a line.";
  if (red) return "Red has four in a line.";
  return check_end(grid.cells) == BOARD_FULL ? "The board is full." : "";
}

}  // namespace brantic::core
