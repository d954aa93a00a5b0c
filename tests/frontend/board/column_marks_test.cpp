// From the columns' exact values to the marks on the strip: the kind of each column's mark, its
// distance and the hint.
#include "frontend/board/column_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/board/board_geometry.h"
#include "frontend/board/mark_label.h"
#include "frontend/board/strip_layout.h"

namespace brantic::core {
namespace {

// The expected result for one set of values. The grid's full columns are listed apart from the
// values, so a case can give a full column a winning value and check which of the two counts. A
// hint of -1 means none.
struct MarksCase {
  std::string name;
  std::array<solver::ColumnValue, COLUMNS> values;
  std::vector<int> full_columns;
  std::array<Mark, COLUMNS> marks;
  int hint;
};

const Mark W = Mark::win, D = Mark::draw, L = Mark::loss, U = Mark::undecided, F = Mark::full;

constexpr solver::ColumnValue win(int distance) {
  return {solver::ColumnKind::Win, distance};
}
constexpr solver::ColumnValue loss(int distance) {
  return {solver::ColumnKind::Loss, distance};
}
constexpr solver::ColumnValue DRAW{solver::ColumnKind::Draw, 0};
constexpr solver::ColumnValue UNKNOWN{solver::ColumnKind::Unknown, 0};
constexpr solver::ColumnValue FULL{solver::ColumnKind::Full, 0};

const std::vector<MarksCase> CASES = {
    {"nothing known",
     {UNKNOWN, UNKNOWN, UNKNOWN, UNKNOWN, UNKNOWN, UNKNOWN, UNKNOWN},
     {},
     {U, U, U, U, U, U, U},
     -1},
    {"no hint while a column is unknown, even beside a win at once",
     {win(1), DRAW, DRAW, UNKNOWN, DRAW, DRAW, DRAW},
     {},
     {W, D, D, U, D, D, D},
     -1},
    {"the quickest win",
     {win(9), DRAW, win(7), win(13), loss(2), win(3), DRAW},
     {},
     {W, D, W, W, L, W, D},
     5},
    {"a slow win beats a draw",
     {DRAW, DRAW, DRAW, DRAW, DRAW, DRAW, win(41)},
     {},
     {D, D, D, D, D, D, W},
     6},
    {"equal wins: the one nearest the centre",
     {win(5), DRAW, win(5), DRAW, win(5), DRAW, DRAW},
     {},
     {W, D, W, D, W, D, D},
     2},
    {"a draw beats every loss",
     {loss(2), loss(30), DRAW, loss(40), loss(6), DRAW, loss(2)},
     {},
     {L, L, D, L, L, D, L},
     2},
    {"only losses: the one that lasts longest",
     {loss(2), loss(12), loss(2), loss(8), loss(12), loss(4), loss(2)},
     {},
     {L, L, L, L, L, L, L},
     4},
    {"equal losses: the centre",
     {loss(6), loss(6), loss(6), loss(6), loss(6), loss(6), loss(6)},
     {},
     {L, L, L, L, L, L, L},
     3},
    {"full columns are never the hint, whatever their value",
     {win(1), DRAW, loss(4), win(3), loss(4), DRAW, FULL},
     {0, 3, 6},
     {F, D, L, F, L, D, F},
     1},
    {"a single open column",
     {FULL, FULL, FULL, FULL, FULL, loss(2), FULL},
     {0, 1, 2, 3, 4, 6},
     {F, F, F, F, F, L, F},
     5},
    // Outcomes known, distances (0) still searched.
    {"a single win is the hint before any distance",
     {loss(0), DRAW, win(0), loss(0), loss(0), DRAW, loss(0)},
     {},
     {L, D, W, L, L, D, L},
     2},
    {"no win and a single draw: the draw before any distance",
     {loss(0), loss(0), loss(0), DRAW, loss(0), loss(0), loss(0)},
     {},
     {L, L, L, D, L, L, L},
     3},
    {"no win and several draws: the centre draw before any distance",
     {loss(0), DRAW, DRAW, loss(0), DRAW, loss(0), loss(0)},
     {},
     {L, D, D, L, D, L, L},
     2},
    {"two wins wait for both distances",
     {loss(2), DRAW, win(7), win(0), loss(2), DRAW, loss(2)},
     {},
     {L, D, W, W, L, D, L},
     -1},
    {"two wins with their distances, the losses still searched",
     {loss(0), win(9), win(7), loss(0), loss(0), DRAW, loss(0)},
     {},
     {L, W, W, L, L, D, L},
     2},
    {"only losses wait for every distance",
     {loss(6), loss(2), loss(12), loss(0), loss(2), loss(2), loss(2)},
     {},
     {L, L, L, L, L, L, L},
     -1},
};

TEST(ColumnMarks, TheHintRule) {
  for (const MarksCase& test : CASES) {
    BoardGrid grid;
    // Fills the listed columns to the top, since the grid decides what is full: in one case column
    // 0 has win(1) but must still be marked full.
    for (int column : test.full_columns)
      for (int r = 0; r < ROWS; ++r) place_stone(grid, column, r % 2 ? 1 : -1);
    const ColumnMarks marks = marks_from_values(test.values, grid);
    EXPECT_EQ(marks.marks, test.marks) << test.name;
    EXPECT_EQ(marks.hint, test.hint) << test.name;
    for (int c = 0; c < COLUMNS; ++c) {
      // Asks the resulting mark, not the given value. A full column that came with win(1) must
      // show distance 0, like draws and undecided columns.
      const bool counted = marks.marks[c] == Mark::win || marks.marks[c] == Mark::loss;
      EXPECT_EQ(marks.distances[c], counted ? test.values[c].distance : 0) << test.name << c;
    }
  }
}

TEST(ColumnMarks, UndecidedAtTheStart) {
  BoardGrid grid;
  for (int r = 0; r < ROWS; ++r) place_stone(grid, 2, r % 2 ? 1 : -1);
  const ColumnMarks marks = undecided_marks(grid);
  EXPECT_EQ(marks.marks, (std::array<Mark, COLUMNS>{U, U, F, U, U, U, U}));
  EXPECT_EQ(marks.hint, -1);
  EXPECT_TRUE(has_undecided(marks));
  // A default ColumnMarks has no undecided column, unlike the result of undecided_marks on a grid
  // with open columns.
  EXPECT_FALSE(has_undecided(ColumnMarks{}));
}

// More is to come while a column is undecided or a win's or a loss's distance is searched.
TEST(ColumnMarks, PendingUntilEveryDistanceIsIn) {
  BoardGrid grid;
  EXPECT_TRUE(marks_pending(undecided_marks(grid)));
  ColumnValues values = {win(0), DRAW, loss(4), DRAW, DRAW, DRAW, DRAW};
  EXPECT_TRUE(marks_pending(marks_from_values(values, grid)));
  values[0] = win(9);
  EXPECT_FALSE(marks_pending(marks_from_values(values, grid)));
  values[2] = loss(0);
  EXPECT_TRUE(marks_pending(marks_from_values(values, grid)));
  EXPECT_FALSE(marks_pending(ColumnMarks{}));
}

TEST(StripLayout, MarksAreCentredOnTheirColumns) {
  for (const int width : {168, 343, 1050}) {
    for (int c = 0; c < COLUMNS; ++c) {
      const MarkBox box = mark_box(c, 10, width);
      const int column_width = width / COLUMNS;
      EXPECT_LE(std::abs(2 * box.x + box.size - (2 * 10 + (2 * c + 1) * column_width)), 1);
      EXPECT_LE(box.size, column_width - 4);
      EXPECT_GE(box.y - STRIP_HINT_GAP - STRIP_HINT_WIDTH, 0);
      EXPECT_LE(box.y + box.size + STRIP_HINT_GAP + STRIP_HINT_WIDTH, strip_height(width));
    }
  }
}

TEST(StripLayout, WordsWhereTheyFitLettersElse) {
  EXPECT_EQ(mark_text(Mark::loss, STRIP_MARK_MAX), "loss");
  EXPECT_EQ(mark_text(Mark::loss, 20), "L");
  EXPECT_EQ(mark_text(Mark::undecided, 20), "?");
  EXPECT_EQ(mark_text(Mark::full, STRIP_MARK_MAX), "");
}

// Every kind of mark has its own shape, word and colour.
TEST(StripLayout, MarksDifferInShapeWordAndColour) {
  const Mark kinds[] = {Mark::win, Mark::draw, Mark::loss, Mark::undecided};
  for (const Mark a : kinds)
    for (const Mark b : kinds) {
      if (a == b) continue;
      const MarkStyle x = mark_style(a), y = mark_style(b);
      EXPECT_NE(x.shape, y.shape);
      // One side is made a std::string so that the texts are compared and not their addresses.
      EXPECT_NE(std::string(x.word), y.word);
      // Two fills may share one or two channels; they count as the same colour only if all three
      // agree.
      EXPECT_FALSE(x.fill.red == y.fill.red && x.fill.green == y.fill.green &&
                   x.fill.blue == y.fill.blue);
    }
}

// About the widths of the bold sans fonts the shells use.
int bold_width(const std::string& line, int pixels) {
  // Multiplies before dividing to keep the fraction as long as possible: "loss" at 10 pixels gives
  // 4 * 10 * 6 / 10 + 1 = 25.
  return static_cast<int>(line.size()) * pixels * 6 / 10 + 1;
}

// The words "loss" and "draw" once spilled past their diamond and square: no label's line may
// reach past its shape at any size, unless it is a lone word already at the least font.
TEST(MarkLabel, EveryLineStaysInsideItsShape) {
  const Mark kinds[] = {Mark::win, Mark::draw, Mark::loss, Mark::undecided};
  for (int size = 1; size <= STRIP_MARK_LARGEST; ++size)
    for (const Mark mark : kinds)
      for (const int distance : {0, 7, 42}) {
        const MarkShape shape = mark_style(mark).shape;
        const MarkLabel label =
            fit_label(mark_label(mark, distance, size), shape, size, bold_width);
        const int height = static_cast<int>(label.lines.size()) * label.font_pixels;
        const int room = text_width_in_shape(shape, size, height);
        const bool fits = std::all_of(label.lines.begin(), label.lines.end(), [&](auto& line) {
          return bold_width(line, label.font_pixels) <= room;
        });
        const bool least = label.font_pixels == LABEL_FONT_MIN && label.lines.size() <= 1;
        EXPECT_TRUE(fits || least) << mark_style(mark).word << " " << distance << " in " << size;
      }
}

struct LabelCase {
  std::string name;
  Mark mark;
  int distance;
  int size;
  std::vector<std::string> lines;
};

TEST(MarkLabel, TheDistanceUnderTheWordWhereThereIsRoom) {
  const std::vector<LabelCase> cases = {
      {"a win in the largest box", Mark::win, 7, STRIP_MARK_MAX, {"win", "7"}},
      {"a long loss in the largest box", Mark::loss, 12, STRIP_MARK_MAX, {"loss", "12"}},
      {"a draw has no distance", Mark::draw, 0, STRIP_MARK_MAX, {"draw"}},
      {"undecided", Mark::undecided, 0, STRIP_MARK_MAX, {"?"}},
      {"a box too small for the distance", Mark::win, 7, LABEL_DISTANCE_MIN_SIZE - 1, {"win"}},
      {"a win whose distance is searched", Mark::win, 0, STRIP_MARK_MAX, {"win", "..."}},
      {"a loss whose distance is searched", Mark::loss, 0, STRIP_MARK_MAX, {"loss", "..."}},
      {"a box too small for the dots", Mark::win, 0, LABEL_DISTANCE_MIN_SIZE - 1, {"win"}},
      {"a box too small for the word", Mark::loss, 5, STRIP_WORD_MIN_SIZE - 1, {"L"}},
      {"a full column", Mark::full, 0, STRIP_MARK_MAX, {}},
  };
  for (const LabelCase& test : cases) {
    const MarkLabel label = fit_label(mark_label(test.mark, test.distance, test.size),
                                      mark_style(test.mark).shape, test.size, bold_width);
    EXPECT_EQ(label.lines, test.lines) << test.name;
  }
}

TEST(MarkLabel, MarksGrowWithTheColumnUpToTheStrip) {
  EXPECT_LT(mark_box(0, 0, 7 * 24).size, mark_box(0, 0, 7 * 40).size);
  EXPECT_LT(mark_box(0, 0, 7 * 40).size, mark_box(0, 0, 7 * 145).size);
  EXPECT_EQ(mark_box(0, 0, 7 * 60).size, STRIP_MARK_MAX);
  EXPECT_LT(mark_box(0, 0, 7 * 60).size, mark_box(0, 0, 7 * 145).size);
}

struct StripCase {
  std::string name;
  int board_width;
  int mark;
  int strip;
};

// Narrow columns keep the strip and marks they always had; wide ones grow both, without a jump
// where the growth begins.
TEST(StripLayout, TheStripGrowsWithWideColumns) {
  const std::vector<StripCase> cases = {
      {"a narrow column: the mark shrinks with it", 7 * 24, 20, STRIP_HEIGHT},
      {"the column the largest narrow mark fills", 7 * 44, STRIP_MARK_MAX, STRIP_HEIGHT},
      {"a column whose share is still under that mark", 7 * 80, STRIP_MARK_MAX, STRIP_HEIGHT},
      {"where the share passes it", 7 * 84, 42, 50},
      {"a board of 1036 pixels", 7 * 148, 74, 82},
      {"the largest mark", 7 * 192, STRIP_MARK_LARGEST, STRIP_MARK_LARGEST + 8},
      {"a wider column: no larger", 7 * 300, STRIP_MARK_LARGEST, STRIP_MARK_LARGEST + 8},
  };
  for (const StripCase& test : cases) {
    EXPECT_EQ(mark_box(0, 0, test.board_width).size, test.mark) << test.name;
    EXPECT_EQ(strip_height(test.board_width), test.strip) << test.name;
  }
  for (int width = 7; width < 7 * 200; width += 7)
    EXPECT_LE(strip_height(width), strip_height(width + 7)) << width;
}

struct AreaCase {
  std::string name;
  int width, height;
};

// In an area the board and its strip share, the strip holds the marks of the board under it,
// and a board one cell larger would leave no room for its own strip.
TEST(StripLayout, TheStripInAnAreaFitsTheBoardUnderIt) {
  const std::vector<AreaCase> cases = {
      {"the start size", START_BOARD_WIDTH, START_BOARD_HEIGHT + STRIP_HEIGHT},
      {"a wide short area", 1900, 500},
      {"a tall narrow area", 500, 1400},
      {"a large square area", 1036, 1036},
      {"an area too small for a board", 20, 30},
  };
  for (const AreaCase& test : cases) {
    const int strip = strip_height_in_area(test.width, test.height);
    const BoardRect board = board_rect(test.width, test.height - strip);
    EXPECT_LE(strip_height(board.width), strip) << test.name;
    const int larger = board.width / COLUMNS + 1;
    EXPECT_FALSE(larger * COLUMNS <= test.width &&
                 larger * ROWS + strip_height(larger * COLUMNS) <= test.height)
        << test.name;
  }
  // A window grown by the strip its board wants keeps that board.
  for (const int cell : {30, 70, 148, 200}) {
    const int height = cell * ROWS + strip_height(cell * COLUMNS);
    EXPECT_EQ(strip_height_in_area(cell * COLUMNS, height), strip_height(cell * COLUMNS)) << cell;
  }
}

}  // namespace
}  // namespace brantic::core
