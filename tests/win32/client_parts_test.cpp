// What the Windows program's client area holds beside the board: every part that is on from the
// least size up; below it the review panel, the strip and the toolbar give way in turn while the
// board would be too small to play on and grows without them, and all of them where no board
// fits; the board's rows always end above the status bar.
#include "frontend/win32/client_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "frontend/board/board_geometry.h"

namespace brantic::win32 {
namespace {

constexpr int STATUS = 20;

struct PartsCase {
  const char* name;
  int width, height;
  bool strip_on, review_on;
  ClientParts parts;
  int cell;
};

void PrintTo(const PartsCase& c, std::ostream* out) {
  *out << c.name;
}

class Parts : public testing::TestWithParam<PartsCase> {};

TEST_P(Parts, TheBoardComesFirstAndItsRowsEndAboveTheStatusBar) {
  const PartsCase c = GetParam();
  const ClientParts parts = client_parts(c.width, c.height, STATUS, c.strip_on, c.review_on);
  EXPECT_EQ(parts.bands.toolbar, c.parts.bands.toolbar);
  EXPECT_EQ(parts.bands.strip, c.parts.bands.strip);
  EXPECT_EQ(parts.review, c.parts.review);
  EXPECT_EQ(board_cell(c.width, c.height, STATUS, parts), c.cell);
  const ClientSplit split = split_client(c.width, c.height, parts.bands, STATUS, parts.review);
  const core::BoardRect board = core::board_rect(split.board_width, split.board_height - STATUS);
  const int rows_end = parts.bands.toolbar + parts.bands.strip + board.y + board.height;
  EXPECT_LE(rows_end, std::max(0, c.height - STATUS));
  if (split.panel_below) {
    EXPECT_LE(rows_end, split.panel.y);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Parts,
    testing::Values(
        PartsCase{"the start size with the strip", 344, 394, true, false, {{30, 48}, false}, 49},
        PartsCase{"the least size with the strip and the panel below",
                  300,
                  502,
                  true,
                  true,
                  {{30, 48}, true},
                  24},
        PartsCase{"a pixel lower the panel gives way", 300, 501, true, true, {{30, 48}, false}, 42},
        PartsCase{"the least size without the strip", 344, 194, false, false, {{30, 0}, false}, 24},
        PartsCase{
            "a pixel lower the toolbar gives way", 344, 193, false, false, {{0, 0}, false}, 28},
        PartsCase{
            "low: the strip and the toolbar give way", 192, 86, true, false, {{0, 0}, false}, 11},
        PartsCase{"narrow: the parts stay, the board would not grow",
                  120,
                  500,
                  true,
                  false,
                  {{30, 48}, false},
                  17},
        PartsCase{"wide and low: a panel beside stays", 700, 150, false, true, {{0, 0}, true}, 21},
        PartsCase{"one pixel: no board, nothing else", 1, 1, true, true, {{0, 0}, false}, 0},
        PartsCase{"no height", 344, 0, true, true, {{0, 0}, false}, 0},
        PartsCase{"lower than the status bar", 344, 15, true, false, {{0, 0}, false}, 0}));

}  // namespace
}  // namespace brantic::win32
