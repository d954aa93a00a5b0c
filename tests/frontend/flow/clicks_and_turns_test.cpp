// The human's clicks and the engine's turn.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data_folder.h"
#include "frontend/actions/help_links.h"
#include "frontend/files/settings_file.h"
#include "tests/frontend/game_flow_fixture.h"
#include "tests/frontend/test_games.h"

namespace brantic::core {
namespace {

// Plays clicks, menu commands and engine replies against a fake platform, with a scripted move
// finder where a test needs replies, and checks the board, the colours and the request handed to
// the engine. Each test calls start() before it acts, then reads the outcome from the shared state
// and platform. Yellow is 1 and moves first, red is -1, and human_colour follows the side to move
// while a person plays both sides.
class Analysis : public GameFlowTest {};

TEST_F(Analysis, GameTheoreticValuesDropsNothingAndRestoresTheColours) {
  auto requests = std::make_shared<std::vector<EngineRequest>>();
  state.move_finder = scripted_finder({5, 5}, requests);
  start();
  command(CMD_GAME_THEORETIC_VALUES);
  EXPECT_EQ(state.game_theoretic_values, 1);
  EXPECT_EQ(checked_count(platform, LEVEL_COMMANDS), 1);
  clicks({3});
  EXPECT_EQ(stones(), 1);
  EXPECT_EQ(state.side_to_move, -1);
  clicks({4});
  EXPECT_EQ(cell(4, 0), -1);
  EXPECT_EQ(stones(), 2);
  EXPECT_EQ(state.side_to_move, 1);
  ASSERT_EQ(requests->size(), 2u);
  EXPECT_EQ((*requests)[0].colour, -1);
  EXPECT_EQ((*requests)[1].colour, 1);
  EXPECT_EQ((*requests)[0].game_theoretic_values, 1);
  EXPECT_DOUBLE_EQ((*requests)[0].seconds, 8600000.0);
  EXPECT_EQ(state.record.count, 2);
}

class Clicks : public GameFlowTest {};

TEST_F(Clicks, FullColumnChangesNothingAndIsNotAnswered) {
  start();
  command(CMD_TWO_PLAYERS);
  clicks({0, 0, 0, 0, 0, 0});
  command(CMD_TWO_PLAYERS);
  const BoardGrid before = state.grid;
  clicks({0});
  EXPECT_EQ(state.grid.cells, before.cells);
  EXPECT_EQ(state.record.count, 6);
  EXPECT_EQ(state.side_to_move, 1);
  EXPECT_EQ(platform.workers_started, 0);
}

struct IgnoredPress {
  const char* name;
  int x;
  int board_width;
};

class IgnoredPresses : public GameFlowTest, public testing::WithParamInterface<IgnoredPress> {};

TEST_P(IgnoredPresses, DropNothing) {
  start();
  const int erasing = platform.erasing_invalidations;
  handle_click(state, platform, GetParam().x, GetParam().board_width);
  EXPECT_EQ(stones(), 0);
  EXPECT_TRUE(platform.posted.empty());
  // Even an ignored press asks for one repaint that erases the background.
  EXPECT_EQ(platform.erasing_invalidations, erasing + 1);
}

INSTANTIATE_TEST_SUITE_P(Presses, IgnoredPresses,
                         testing::Values(IgnoredPress{"no_width", 10, 0},
                                         IgnoredPress{"right_of_the_board", 700, 700},
                                         IgnoredPress{"far_right", 65535, 352},
                                         IgnoredPress{"negative_x", -1, 352},
                                         IgnoredPress{"negative_width", 10, -352}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Clicks, ColumnFollowsTheHorizontalPosition) {
  start();
  command(CMD_TWO_PLAYERS);
  // The expected columns agree with x * 7 / 352 rounded down: 50 gives 350 / 352, column 0, 51
  // gives 357 / 352, column 1, and 351 still gives column 6. A column width cut to 50 pixels would
  // put 50 in column 1.
  for (int x : {0, 50, 51, 351}) handle_click(state, platform, x, 352);
  EXPECT_EQ(state.grid.heights, (std::array<int, COLUMNS>{2, 1, 0, 0, 0, 0, 1}));
}

TEST_F(Clicks, IgnoredWhileTheEngineThinks) {
  start();
  state.thinking = 1;
  handle_click(state, platform, 50, 700);
  EXPECT_EQ(stones(), 0);
  state.thinking = 0;
}

class EngineTurn : public GameFlowTest {};

TEST_F(EngineTurn, WorkerThatCannotStartLeavesColoursAndThinking) {
  start();
  platform.refuse_workers = true;
  command(CMD_PLAY);
  EXPECT_EQ(state.thinking, 0);
  EXPECT_EQ(state.side_to_move, 1);
  EXPECT_TRUE(platform.enabled_items[CMD_NEW_GAME]);
  EXPECT_EQ(stones(), 0);
}

TEST_F(EngineTurn, NoMoveOrFullColumnDropsNothingAndKeepsTheEnginesColour) {
  for (int reply : {10, 0, -3, 7}) {
    state.move_finder = scripted_finder({reply});
    start();
    command(CMD_TWO_PLAYERS);
    clicks({1, 0, 0, 0, 0, 0, 0});
    command(CMD_TWO_PLAYERS);
    const BoardGrid before = state.grid;
    command(CMD_PLAY);
    EXPECT_EQ(state.grid.cells, before.cells) << reply;
    EXPECT_EQ(state.thinking, 0);
    // Nothing went in: red, the engine's colour, is still to move, and the next click drops red.
    EXPECT_EQ(state.side_to_move, RED) << reply;
    EXPECT_EQ(state.record.count, 7);
  }
}

TEST_F(EngineTurn, RequestCarriesTheOptions) {
  auto requests = std::make_shared<std::vector<EngineRequest>>();
  state.move_finder = scripted_finder({}, requests);
  start();
  command(CMD_MASTER);
  command(CMD_EVAL_AVERAGE);
  command(CMD_RANDOMIZE);
  // Two-player mode keeps the click from being answered, so Play makes the only request.
  command(CMD_TWO_PLAYERS);
  clicks({2});
  command(CMD_PLAY);
  ASSERT_EQ(requests->size(), 1u);
  const EngineRequest& request = requests->front();
  EXPECT_EQ(request.cells, grid_after({2}).cells);
  EXPECT_EQ(request.colour, -1);
  EXPECT_DOUBLE_EQ(request.seconds, 30.0);
  EXPECT_EQ(request.evaluation, 1);
  EXPECT_EQ(request.randomize, 1);
  EXPECT_EQ(request.spare_option, 0);
  EXPECT_EQ(request.search_win, 0);
  EXPECT_EQ(request.game_theoretic_values, 0);
}

// A matching turn number is not enough without a running search, and a number seven turns ahead is
// refused as well.
TEST_F(EngineTurn, StaleResultsAreIgnored) {
  start();
  handle_engine_result(state, platform, 3, state.turn);  // nothing is thinking
  handle_engine_result(state, platform, 3, state.turn + 7);
  EXPECT_EQ(stones(), 0);
}

}  // namespace
}  // namespace brantic::core
