#include "frontend/board/move_announcement.h"

namespace brantic::core {

namespace {

std::string colour_word(int colour) {
  return colour == YELLOW ? "Yellow" : "Red";
}

}  // namespace

std::optional<std::string> move_announcement(const BoardGrid& before, const BoardGrid& after) {
  int changed = -1;
  for (int cell = 0; cell < CELLS; ++cell) {
    if (before.cells[cell] == after.cells[cell]) continue;
    if (changed >= 0) return std::nullopt;
    changed = cell;
  }
  if (changed < 0) return std::nullopt;
  const std::string column = " column " + std::to_string(changed / ROWS + 1) + ".";
  if (after.cells[changed] == 0) {
    // A step back: the stone's owner is to move again.
    const std::string owner = colour_word(before.cells[changed]);
    return owner + " takes back" + column + " " + owner + " to move.";
  }
  if (before.cells[changed] != 0) return std::nullopt;
  const int colour = after.cells[changed];
  const std::string text = colour_word(colour) + " plays" + column;
  switch (check_end(after.cells)) {
    case FOUR_IN_A_LINE:
      return text + " " + colour_word(colour) + " wins.";
    case BOARD_FULL:
      return text + " The board is full: a draw.";
    default:
      return text + " " + colour_word(-colour) + " to move.";
  }
}

}  // namespace brantic::core
