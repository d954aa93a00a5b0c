#include "frontend/board/board_geometry.h"

#include <gtest/gtest.h>

#include "frontend/win32/window_frame.h"

namespace brantic::win32 {
namespace {

using core::cell_size;
using core::row_step;

TEST(WindowGeometry, StartsCentredWithTheToolbarBandLeftOutOfTheVerticalCentring) {
  const WindowOrigin origin = window_origin(1024, 768);
  EXPECT_EQ(origin.x, 336);
  EXPECT_EQ(origin.y, 203);
  EXPECT_EQ(WINDOW_WIDTH, 352);
  EXPECT_EQ(WINDOW_HEIGHT, 392);
}

TEST(WindowGeometry, WidthFollowsTheHeightInTheBoardsProportion) {
  EXPECT_EQ(proportional_right(0, 0, 392), 352);  // the start size already fits
  EXPECT_EQ(proportional_right(100, 50, 440), 450);
  // The left edge moves the whole window: the width stays.
  EXPECT_EQ(proportional_right(-20, 0, 392) - -20, 352);
}

TEST(WindowGeometry, TheMinimumHeightStillGivesAPlayableBoard) {
  EXPECT_GT(proportional_right(0, 0, MIN_WINDOW_HEIGHT), 7 * 20);
}

TEST(BoardGeometry, CellsAndRowsFollowTheClientArea) {
  EXPECT_EQ(cell_size(core::START_BOARD_WIDTH), 48);
  EXPECT_EQ(row_step(core::START_BOARD_HEIGHT, core::COVERED_FOOT), 47);
  // The top row at the toolbar band, the bottom row five steps lower.
  EXPECT_EQ(TOOLBAR_HEIGHT + 5 * row_step(300, 18), 265);
  EXPECT_EQ(cell_size(0), 0);
}

struct BoardCase {
  int width, height;
  core::BoardRect board;
};

class BoardInArea : public testing::TestWithParam<BoardCase> {};

// The board keeps its proportion in any area, centred, in whole cells.
TEST_P(BoardInArea, KeepsItsProportionCentred) {
  const core::BoardRect board = core::board_rect(GetParam().width, GetParam().height);
  const core::BoardRect expected = GetParam().board;
  EXPECT_EQ(board.x, expected.x);
  EXPECT_EQ(board.y, expected.y);
  EXPECT_EQ(board.width, expected.width);
  EXPECT_EQ(board.height, expected.height);
  EXPECT_EQ(board.width * ROWS, board.height * COLUMNS);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, BoardInArea,
    testing::Values(BoardCase{336, 282, {3, 0, 329, 282}},      // the Windows start size
                    BoardCase{1264, 887, {117, 2, 1029, 882}},  // maximized: wider than 7 : 6
                    BoardCase{928, 427, {215, 0, 497, 426}},    // the window manager's resize
                    BoardCase{300, 700, {3, 224, 294, 252}},    // tall
                    BoardCase{6, 6, {0, 0, 0, 0}},              // no room for a cell
                    BoardCase{0, -30, {0, 0, 0, 0}}));          // minimized

TEST(BoardGeometry, TheSizeForAHeightAndForAWidth) {
  EXPECT_EQ(core::board_width_for_height(294), 343);
  EXPECT_EQ(core::board_height_for_width(343), 294);
  EXPECT_EQ(core::board_height_for_width(336), 288);
}

// The background's holes were drawn at the start layout; stretched by background_rect, the
// centre of hole (c, r) lands in the middle of its cell within a pixel.
TEST(BoardGeometry, TheBackgroundsHolesMeetTheCells) {
  for (const core::BoardRect board : {core::board_rect(336, 282), core::board_rect(1264, 887)}) {
    const core::BoardRect picture = core::background_rect(board);
    const double sx = picture.width / double(core::START_BOARD_WIDTH);
    const double sy = picture.height / double(core::START_BOARD_HEIGHT);
    const int cell = board.width / COLUMNS;
    const int art_cell = cell_size(core::START_BOARD_WIDTH);
    const int art_row = row_step(core::START_BOARD_HEIGHT, core::COVERED_FOOT);
    for (int c = 0; c < COLUMNS; ++c) {
      for (int r = 0; r < ROWS; ++r) {
        EXPECT_NEAR((c + 0.5) * art_cell * sx, (c + 0.5) * cell, 1.0);
        EXPECT_NEAR((r * art_row + art_cell / 2) * sy, (r + 0.5) * cell, 1.5);
      }
    }
  }
}

}  // namespace
}  // namespace brantic::win32
