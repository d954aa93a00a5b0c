/*
 * Checks the grid's rules from two sides: end detection on cell arrays built by hand, and placing,
 * dropping and removing stones on a BoardGrid. The hand-built arrays skip the drop functions, so
 * their stones may float. The drop tests mostly start from grid_after, which alternates colours
 * beginning with +1. Where an operation must be refused, cells and heights are compared with a
 * copy taken before, because the two have to stay in step.
 */
#include "frontend/board/board_grid.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "tests/frontend/fake_platform.h"
#include "tests/frontend/test_games.h"

namespace brantic::core {
namespace {

struct Stone {
  int column, row, colour;
};

struct EndCase {
  const char* name;
  std::vector<Stone> stones;
  int expected;
};

// Cells run column by column from the bottom, so with six rows stone {6, 2} lands at 6 * 6 + 2 =
// 38. Cells that are not named stay 0.
std::array<int, CELLS> cells_with(const std::vector<Stone>& stones) {
  std::array<int, CELLS> cells{};
  for (const Stone& s : stones) cells[s.column * ROWS + s.row] = s.colour;
  return cells;
}

class CheckEnd : public testing::TestWithParam<EndCase> {};

TEST_P(CheckEnd, FindsLinesOfFourOnly) {
  EXPECT_EQ(check_end(cells_with(GetParam().stones)), GetParam().expected);
}

// The last column and the top row appear here because a scan that ends one step early would miss
// them. The colour does not matter: "rising_red" uses -1 and still expects 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, CheckEnd,
    testing::Values(EndCase{"empty", {}, 0},
                    EndCase{"horizontal_last", {{3, 0, 1}, {4, 0, 1}, {5, 0, 1}, {6, 0, 1}}, 1},
                    EndCase{"vertical_top", {{6, 2, 1}, {6, 3, 1}, {6, 4, 1}, {6, 5, 1}}, 1},
                    EndCase{"falling_last", {{3, 5, 1}, {4, 4, 1}, {5, 3, 1}, {6, 2, 1}}, 1},
                    EndCase{"rising_red", {{0, 0, -1}, {1, 1, -1}, {2, 2, -1}, {3, 3, -1}}, 1},
                    EndCase{"three_and_other", {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, -1}}, 0},
                    EndCase{"gap", {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {4, 0, 1}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckEndFullBoard, LastStoneDrawsUnlessItCompletesALine) {
  // Leaves out the final move, so one cell is open. With 42 moves the missing one is at index 41,
  // an odd index, hence colour -1 below.
  BoardGrid grid = grid_after({DRAW_SEQUENCE.begin(), DRAW_SEQUENCE.end() - 1});
  EXPECT_EQ(check_end(grid.cells), GAME_GOES_ON);
  BoardGrid drawn = grid;
  EXPECT_EQ(drop_stone(drawn, DRAW_SEQUENCE.back(), -1), BOARD_FULL);
  // A full board that also holds four in a line counts as a win.
  std::array<int, CELLS> cells = drawn.cells;
  for (int column = 0; column < 4; ++column) cells[column * ROWS] = 1;
  EXPECT_EQ(check_end(cells), FOUR_IN_A_LINE);
}

TEST(DropStone, FullColumnIsRefusedAndChangesNothing) {
  BoardGrid grid = grid_after({2, 2, 2, 2, 2, 2});
  const BoardGrid before = grid;
  EXPECT_EQ(drop_stone(grid, 2, 1), DROP_REFUSED);
  EXPECT_EQ(grid.cells, before.cells);
  EXPECT_EQ(grid.heights, before.heights);
}

TEST(DropStone, FillsFromTheBottom) {
  BoardGrid grid;
  EXPECT_EQ(drop_stone(grid, 3, 1), GAME_GOES_ON);
  EXPECT_EQ(drop_stone(grid, 3, -1), GAME_GOES_ON);
  EXPECT_EQ(grid.cells[3 * ROWS], 1);
  EXPECT_EQ(grid.cells[3 * ROWS + 1], -1);
  EXPECT_EQ(grid.heights[3], 2);
}

class BadColumn : public testing::TestWithParam<int> {};

// Column 0 is filled first, so the value 0 tests a full column while the other values test columns
// outside the grid.
TEST_P(BadColumn, NeverWritesOutsideTheGrid) {
  BoardGrid grid = grid_after({0, 0, 0, 0, 0, 0});
  const BoardGrid before = grid;
  const int column = GetParam();
  EXPECT_FALSE(place_stone(grid, column, 1));
  EXPECT_EQ(drop_stone(grid, column, 1), DROP_REFUSED);
  // Column 0 holds six stones, so removing one there is legal and would change the grid.
  if (column != 0) {
    EXPECT_FALSE(remove_stone(grid, column));
  }
  EXPECT_EQ(grid.cells, before.cells);
  EXPECT_EQ(grid.heights, before.heights);
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, BadColumn, testing::Values(-1, 7, 10, INT_MIN, INT_MAX, 0));

TEST(RemoveStone, EmptyColumnIsRefused) {
  BoardGrid grid;
  EXPECT_FALSE(remove_stone(grid, 4));
  EXPECT_EQ(grid.heights[4], 0);
}

}  // namespace
}  // namespace brantic::core
