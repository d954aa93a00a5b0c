// The review panel's shared geometry: where it goes, the bars of the graph and the cells of a row.
#include "frontend/board/review_panel_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace brantic::core {
namespace {

ReviewRow known(int number, solver::Verdict verdict, solver::ColumnValue played) {
  ReviewRow row;
  row.number = number;
  row.colour = number % 2 == 1 ? YELLOW : RED;
  row.column = 4;
  row.waiting = false;
  row.verdict = verdict;
  row.played = played;
  return row;
}

// The contrast of two colours as text is measured: from their relative luminances, 1 to 21.
double contrast(Rgb first, Rgb second) {
  const auto luminance = [](Rgb colour) {
    const auto linear = [](int channel) {
      const double value = channel / 255.0;
      return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
  };
  const double one = luminance(first);
  const double other = luminance(second);
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

TEST(ReviewPanelLayout, TextReadsOnWhatItIsDrawnOn) {
  constexpr double LEAST_TEXT_CONTRAST = 4.5;
  // A verdict on its chip of the panel's background, the row shown or not.
  for (solver::Verdict verdict : {solver::Verdict::best, solver::Verdict::inaccuracy,
                                  solver::Verdict::mistake, solver::Verdict::blunder}) {
    EXPECT_GE(contrast(verdict_mark(verdict).colour, REVIEW_BACKGROUND), LEAST_TEXT_CONTRAST)
        << solver::verdict_word(verdict);
  }
  // The other cells on the rows and on the shown row's highlight.
  EXPECT_GE(contrast(REVIEW_TEXT, REVIEW_BACKGROUND), LEAST_TEXT_CONTRAST);
  EXPECT_GE(contrast(REVIEW_TEXT, REVIEW_SHOWN_ROW), LEAST_TEXT_CONTRAST);
}

TEST(ReviewPanelLayout, GoesBelowTheBoardOnPortraitAndNarrowWindows) {
  EXPECT_FALSE(review_panel_below(1024, 700));
  EXPECT_TRUE(review_panel_below(390, 844));
  EXPECT_TRUE(review_panel_below(500, 480));
}

TEST(ReviewPanelLayout, VerdictSymbolsReadWithoutTheirColours) {
  std::set<std::string> symbols;
  for (solver::Verdict verdict : {solver::Verdict::best, solver::Verdict::inaccuracy,
                                  solver::Verdict::mistake, solver::Verdict::blunder}) {
    symbols.insert(verdict_mark(verdict).symbol);
  }
  EXPECT_EQ(symbols.size(), 4u);
}

TEST(ReviewPanelLayout, RowCellsAndLine) {
  const ReviewRow row =
      known(9, solver::Verdict::mistake, solver::ColumnValue{solver::ColumnKind::Draw, 0});
  const ReviewRowCells cells = review_row_cells(row);
  EXPECT_EQ(cells.number, "9");
  EXPECT_EQ(cells.colour, "Yellow");
  EXPECT_EQ(cells.column, "5");
  EXPECT_EQ(cells.verdict, "mistake");
  EXPECT_EQ(cells.symbol, "?");
  EXPECT_EQ(cells.value, "draw");
  EXPECT_EQ(review_row_line(row), "9  Yellow  5  ? mistake  draw");
  ReviewRow waiting;
  waiting.number = 10;
  waiting.colour = RED;
  EXPECT_EQ(review_row_line(waiting), "10  Red  1  waiting...");
  EXPECT_EQ(review_row_cells(waiting).symbol, "");
}

TEST(ReviewPanelLayout, BarsStandAboveForYellowBelowForRedAndNoneForADraw) {
  const std::vector<ReviewRow> rows = {
      known(1, solver::Verdict::best, {solver::ColumnKind::Win, 41}),  // yellow wins late
      known(2, solver::Verdict::best, {solver::ColumnKind::Loss, 2}),  // yellow wins soon
      known(3, solver::Verdict::mistake, {solver::ColumnKind::Draw, 0}),
      known(4, solver::Verdict::blunder, {solver::ColumnKind::Win, 1}),  // red wins at once
  };
  const int width = 200, height = 100;
  const BarBox late = review_bar_box(rows, 0, width, height);
  const BarBox soon = review_bar_box(rows, 1, width, height);
  const BarBox draw = review_bar_box(rows, 2, width, height);
  const BarBox red = review_bar_box(rows, 3, width, height);
  EXPECT_EQ(late.y + late.height, height / 2);
  EXPECT_GT(late.height, 0);
  EXPECT_GT(soon.height, late.height);
  EXPECT_EQ(draw.height, 0);
  EXPECT_EQ(red.y, height / 2);
  EXPECT_EQ(red.height, height / 2);
  EXPECT_EQ(late.x, 0);
  EXPECT_EQ(red.x, 150);
  for (int index = 0; index < 4; ++index) {
    const BarBox box = review_bar_box(rows, index, width, height);
    EXPECT_EQ(review_bar_at(box.x, 4, width), index);
    EXPECT_EQ(review_bar_at(box.x + box.width - 1, 4, width), index);
  }
  EXPECT_EQ(review_bar_at(-1, 4, width), -1);
  EXPECT_EQ(review_bar_at(width, 4, width), -1);
  EXPECT_EQ(review_bar_at(10, 0, width), -1);
}

}  // namespace
}  // namespace brantic::core
