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

}  // namespace
}  // namespace brantic::win32
