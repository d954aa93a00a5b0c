// What a screen reader hears between two boards.
#include "frontend/board/move_announcement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/frontend/test_games.h"

namespace brantic::core {
namespace {

BoardGrid board_of(const std::vector<int>& columns) {
  BoardGrid grid;
  int colour = YELLOW;
  for (int column : columns) {
    place_stone(grid, column, colour);
    colour = -colour;
  }
  return grid;
}

TEST(MoveAnnouncement, OneStoneInOrOutIsSaidWithWhoMovesNext) {
  struct Case {
    std::string name;
    std::vector<int> before, after;
    std::optional<std::string> heard;
  };
  const std::vector<int> almost_four = {0, 1, 0, 1, 0, 1};
  const std::vector<Case> cases = {
      {"a first move", {}, {3}, "Yellow plays column 4. Red to move."},
      {"an answer", {3}, {3, 3}, "Red plays column 4. Yellow to move."},
      {"a step back", {3, 2}, {3}, "Red takes back column 3. Red to move."},
      {"a four", almost_four, {0, 1, 0, 1, 0, 1, 0}, "Yellow plays column 1. Yellow wins."},
      {"nothing changed", {3}, {3}, std::nullopt},
      {"two stones at once", {}, {3, 3}, std::nullopt},
      {"another game", {3}, {2}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(move_announcement(board_of(c.before), board_of(c.after)), c.heard) << c.name;
  }
}

TEST(MoveAnnouncement, AFullBoardIsADraw) {
  BoardGrid before = board_of(DRAW_SEQUENCE);
  ASSERT_EQ(check_end(before.cells), BOARD_FULL);
  const BoardGrid after = before;
  remove_stone(before, DRAW_SEQUENCE.back());
  EXPECT_EQ(move_announcement(before, after), "Red plays column 6. The board is full: a draw.");
}

}  // namespace
}  // namespace brantic::core
