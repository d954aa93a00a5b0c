// From the values search's numbers to the marks on the strip: the kind of each column's mark,
// the hint and the depth.
#include "frontend/board/column_marks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/board/strip_layout.h"

namespace brantic::core {
namespace {

constexpr int WIN = -995;  // the opponent's value after the move: lost in five plies
constexpr int QUICK_WIN = -1000;
constexpr int LOSS = 990;

struct MarksCase {
  std::string name;
  std::array<int, COLUMNS> values;
  bool finished;
  std::vector<int> full_columns;
  std::array<Mark, COLUMNS> marks;
  int hint;
};

const Mark W = Mark::win, D = Mark::draw, L = Mark::loss, U = Mark::undecided, F = Mark::full;

const std::vector<MarksCase> CASES = {
    {"undecided until the end", {0, 5, -7, 0, 300, -300, 0}, false, {}, {U, U, U, U, U, U, U}, -1},
    {"draws at the end", {0, 5, -7, 0, 300, -300, 0}, true, {}, {D, D, D, D, D, D, D}, 3},
    {"a win is the hint before the end",
     {0, WIN, 0, 0, 0, 0, LOSS},
     false,
     {},
     {U, W, U, U, U, U, L},
     1},
    {"the quickest win", {WIN, 0, 0, WIN, 0, QUICK_WIN, 0}, false, {}, {W, U, U, W, U, W, U}, 5},
    {"equal wins: the one nearest the centre",
     {WIN, 0, WIN, 0, WIN, 0, 0},
     true,
     {},
     {W, D, W, D, W, D, D},
     2},
    {"only losses: no hint",
     {LOSS, LOSS, LOSS, LOSS, LOSS, LOSS, LOSS},
     true,
     {},
     {L, L, L, L, L, L, L},
     -1},
    {"a draw beats the losses",
     {LOSS, LOSS, 0, LOSS, LOSS, LOSS, LOSS},
     true,
     {3},
     {L, L, D, F, L, L, L},
     2},
    {"full columns whatever their value",
     {WIN, 0, 0, 0, 0, 0, -1},
     true,
     {0, 6},
     {F, D, D, D, D, D, F},
     3},
};

TEST(ColumnMarks, FromValues) {
  for (const MarksCase& test : CASES) {
    BoardGrid grid;
    for (int column : test.full_columns)
      for (int r = 0; r < ROWS; ++r) place_stone(grid, column, r % 2 ? 1 : -1);
    const ColumnMarks marks = marks_from_values({7, test.values, test.finished}, grid);
    EXPECT_EQ(marks.marks, test.marks) << test.name;
    EXPECT_EQ(marks.hint, test.hint) << test.name;
    EXPECT_EQ(marks.depth, 7) << test.name;
  }
}

TEST(ColumnMarks, UndecidedAtTheStart) {
  BoardGrid grid;
  for (int r = 0; r < ROWS; ++r) place_stone(grid, 2, r % 2 ? 1 : -1);
  const ColumnMarks marks = undecided_marks(grid);
  EXPECT_EQ(marks.marks, (std::array<Mark, COLUMNS>{U, U, F, U, U, U, U}));
  EXPECT_EQ(marks.hint, -1);
  EXPECT_EQ(marks.depth, 0);
  EXPECT_TRUE(has_undecided(marks));
  EXPECT_FALSE(has_undecided(ColumnMarks{}));
}

TEST(StripLayout, MarksAreCentredOnTheirColumns) {
  for (const int width : {168, 343, 1050}) {
    for (int c = 0; c < COLUMNS; ++c) {
      const MarkBox box = mark_box(c, 10, width);
      const int column_width = width / COLUMNS;
      EXPECT_LE(std::abs(2 * box.x + box.size - (2 * 10 + (2 * c + 1) * column_width)), 1);
      EXPECT_LE(box.size, column_width - 4);
      EXPECT_LE(box.y + box.size, STRIP_DEPTH_TOP);
    }
  }
}

TEST(StripLayout, WordsWhereTheyFitLettersElse) {
  EXPECT_EQ(mark_text(Mark::loss, STRIP_MARK_MAX), "loss");
  EXPECT_EQ(mark_text(Mark::loss, 20), "L");
  EXPECT_EQ(mark_text(Mark::undecided, 20), "?");
  EXPECT_EQ(mark_text(Mark::full, STRIP_MARK_MAX), "");
  ColumnMarks marks = undecided_marks(BoardGrid{});
  EXPECT_EQ(depth_text(marks), "");
  marks.depth = 13;
  EXPECT_EQ(depth_text(marks), "depth 13");
  marks.marks.fill(Mark::draw);
  EXPECT_EQ(depth_text(marks), "");
}

// Every kind of mark has its own shape, word and colour.
TEST(StripLayout, MarksDifferInShapeWordAndColour) {
  const Mark kinds[] = {Mark::win, Mark::draw, Mark::loss, Mark::undecided};
  for (const Mark a : kinds)
    for (const Mark b : kinds) {
      if (a == b) continue;
      const MarkStyle x = mark_style(a), y = mark_style(b);
      EXPECT_NE(x.shape, y.shape);
      EXPECT_NE(std::string(x.word), y.word);
      EXPECT_FALSE(x.fill.red == y.fill.red && x.fill.green == y.fill.green &&
                   x.fill.blue == y.fill.blue);
    }
}

}  // namespace
}  // namespace brantic::core
