// Where the review panel goes in the Windows program's client area: below the board on a narrow
// or portrait client area, beside it otherwise, always between the toolbar band and the status
// bar and never over the board's rows; and its parts inside it.
#include "frontend/win32/review_place.h"

#include <gtest/gtest.h>

#include "frontend/board/board_geometry.h"

namespace brantic::win32 {
namespace {

constexpr int STATUS = 20;

struct SplitCase {
  int width, height, strip;
  bool below;
};

class PanelSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(PanelSplit, ThePanelTakesItsRoomBesideOrBelowAndTheBoardKeepsTheRest) {
  const SplitCase c = GetParam();
  const ClientSplit split =
      split_client(c.width, c.height, {TOOLBAR_HEIGHT, c.strip}, STATUS, true);
  EXPECT_EQ(split.panel_below, c.below);
  const Box& panel = split.panel;
  // The board area as BoardView takes it: its foot under the status bar, or under the panel.
  const int board_foot = TOOLBAR_HEIGHT + c.strip + split.board_height - STATUS;
  if (c.below) {
    EXPECT_EQ(panel, (Box{0, c.height - STATUS - 260, c.width, 260}));
    EXPECT_EQ(split.board_width, c.width);
    EXPECT_EQ(board_foot, panel.y);
  } else {
    EXPECT_EQ(panel, (Box{c.width - 300, TOOLBAR_HEIGHT, 300, c.height - STATUS - TOOLBAR_HEIGHT}));
    EXPECT_EQ(split.board_width, panel.x);
    EXPECT_EQ(board_foot, c.height - STATUS);
  }
  // The largest board in that area stays clear of the panel.
  const core::BoardRect board =
      core::board_rect(split.board_width, board_foot - TOOLBAR_HEIGHT - c.strip);
  EXPECT_LE(board.x + board.width, split.board_width);
  EXPECT_LE(TOOLBAR_HEIGHT + c.strip + board.y + board.height, board_foot);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PanelSplit,
                         testing::Values(SplitCase{352, 622, 0, true},   // the start size, grown
                                         SplitCase{352, 670, 48, true},  // with the strip
                                         SplitCase{640, 700, 0, true},   // portrait
                                         SplitCase{599, 400, 0, true},   // too narrow beside
                                         SplitCase{600, 400, 0, false},  // just wide enough
                                         SplitCase{1024, 680, 48, false}));  // maximised

TEST(PanelSplit, AHiddenPanelLeavesTheWholeClientAreaToTheBoard) {
  const ClientSplit split = split_client(352, 362, {TOOLBAR_HEIGHT, 48}, STATUS, false);
  EXPECT_EQ(split.board_width, 352);
  EXPECT_EQ(split.board_height, 362 - TOOLBAR_HEIGHT - 48);
  EXPECT_EQ(split.panel, Box{});
}

TEST(PanelParts, TheGraphOnTopTheSummaryAtTheFootTheListBetween) {
  const ReviewPlace place = review_parts({0, 342, 352, 260}, true, 60);
  EXPECT_TRUE(place.below);
  EXPECT_EQ(place.graph, (Box{4, 346, 344, 96}));
  EXPECT_EQ(place.summary, (Box{4, 342 + 260 - 4 - 60, 344, 60}));
  EXPECT_EQ(place.list, (Box{4, 346 + 96 + 4, 344, place.summary.y - 4 - (346 + 96 + 4)}));
}

TEST(PanelParts, ASummaryTooTallForThePanelLeavesTheListNoRoomButTheGraphItsPlace) {
  const ReviewPlace place = review_parts({700, 30, 300, 200}, false, 400);
  EXPECT_EQ(place.graph, (Box{704, 34, 292, 96}));
  EXPECT_EQ(place.summary.y, 34 + 96);
  EXPECT_EQ(place.list.height, 0);
}

TEST(PanelPoints, ABoxHoldsItsLeftAndTopEdgesButNotItsRightAndBottomOnes) {
  const Box box{10, 20, 5, 4};
  EXPECT_TRUE(box.contains(10, 20));
  EXPECT_TRUE(box.contains(14, 23));
  EXPECT_FALSE(box.contains(15, 20));
  EXPECT_FALSE(box.contains(10, 24));
  EXPECT_FALSE(box.contains(9, 21));
}

}  // namespace
}  // namespace brantic::win32
