// The engine's whole turn with the real move finder on real worker threads.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/frontend/game_flow_fixture.h"
#include "tests/frontend/test_games.h"

namespace brantic::core {
namespace {

// Runs the game with searches on a worker thread. Tests that must act during a search call
// handle_command directly, which returns while the worker is still busy; settle then applies what
// is pending.
class RealEngine : public GameFlowTest {
 protected:
  void SetUp() override {
    start();
    command(CMD_BEGINNER);
  }

  // Two humans set up a position, then one-player mode comes back.
  void set_up_position(const std::vector<int>& columns) {
    // The same command switches two-player mode on and off. Between the two, each click places a
    // stone for the side to move and no engine reply comes in between.
    command(CMD_TWO_PLAYERS);
    clicks(columns);
    command(CMD_TWO_PLAYERS);
  }

  // Starts an engine turn (directly or through a click) without waiting for it.
  void start_long_search_after_click(int column) {
    command(CMD_INFINITE);
    // Hits the middle of the column on a board 700 pixels wide: column 3 gives x = 350. The click
    // posts CMD_PLAY, which is taken out and run by hand, because settle would go on to wait for
    // the result of the search.
    handle_click(state, platform, column * 100 + 50, 700);
    ASSERT_EQ(platform.posted.front(), CMD_PLAY);
    platform.posted.pop_front();
    handle_command(state, platform, CMD_PLAY);
    ASSERT_EQ(state.thinking, 1);
    EXPECT_FALSE(platform.enabled_items[CMD_NEW_GAME]);
  }

  // Waits until the running search has published the line of its first iteration, so that
  // it has a move to offer when it is stopped.
  void wait_for_first_iteration() {
    // Polls for at most a minute, 6000 times 10 ms. The empty text and "calling findmove" both
    // stand before the first line of the search, so neither ends the wait.
    for (int i = 0; i < 6000; ++i) {
      const std::string line = status_read(state.status);
      if (line != "" && line != "calling findmove") return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    FAIL() << "the search published no line";
  }
};

TEST_F(RealEngine, OpensTheGameWithTheFirstColour) {
  command(CMD_PLAY);
  EXPECT_EQ(stones(), 1);
  EXPECT_EQ(state.record.count, 1);
  const int column = state.record.moves[0];
  ASSERT_GE(column, 0);
  ASSERT_LT(column, COLUMNS);
  EXPECT_EQ(cell(column, 0), 1);
  EXPECT_EQ(state.side_to_move, -1);
  EXPECT_EQ(state.thinking, 0);
  EXPECT_TRUE(platform.enabled_items[CMD_NEW_GAME]);
  EXPECT_NE(status_read(state.status), "");
}

TEST_F(RealEngine, PlayDuringTheSearchMakesItMoveAtOnce) {
  status_publish(state.status, "");
  start_long_search_after_click(3);
  wait_for_first_iteration();
  handle_command(state, platform, CMD_PLAY);
  EXPECT_EQ(state.abort_flag, 1);
  EXPECT_EQ(state.thinking, 1);
  settle(state, platform);
  EXPECT_EQ(stones(), 2);
  EXPECT_EQ(state.record.count, 2);
  EXPECT_EQ(state.side_to_move, 1);
  EXPECT_EQ(platform.workers_started, 1);
}

struct Interruption {
  const char* name;
  int command;
  int stones_after;
  int side_to_move;  // a loaded game replays yellow first
};

class Interruptions : public RealEngine, public testing::WithParamInterface<Interruption> {};

TEST_P(Interruptions, StopTheSearchAndDiscardItsMove) {
  std::ofstream("game.vx") << "5 5 5";
  platform.open_path = "game.vx";
  clicks({1});  // a first stone and the engine's reply
  start_long_search_after_click(3);
  handle_command(state, platform, GetParam().command);
  EXPECT_EQ(state.thinking, 0);
  EXPECT_EQ(state.abort_flag, 1);
  EXPECT_TRUE(platform.enabled_items[CMD_NEW_GAME]);
  const BoardGrid before = state.grid;
  const int colour = state.side_to_move;
  const std::optional<EngineResult> result = platform.wait_engine_result();
  ASSERT_TRUE(result);
  handle_engine_result(state, platform, result->column, result->turn);
  EXPECT_EQ(state.grid.cells, before.cells);
  EXPECT_EQ(state.side_to_move, colour);
  EXPECT_EQ(stones(), GetParam().stones_after);
  EXPECT_EQ(state.side_to_move, GetParam().side_to_move);

  // The next turn waits for the stopped worker and then plays normally.
  command(CMD_BEGINNER);
  command(CMD_PLAY);
  EXPECT_EQ(stones(), GetParam().stones_after + 1);
  EXPECT_EQ(platform.workers_started, 3);
}

INSTANTIATE_TEST_SUITE_P(Commands, Interruptions,
                         testing::Values(Interruption{"new_game", CMD_NEW_GAME, 0, 1},
                                         Interruption{"back", CMD_BACK, 2, 1},
                                         Interruption{"forward", CMD_FORWARD, 3, -1},
                                         Interruption{"load_game", CMD_LOAD_GAME, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A search that reports its depth until it is stopped, then a last line, as the engine does.
int reporting_finder(const EngineRequest&, StatusText& status, const std::atomic<int>& abort) {
  // Runs until the abort flag is set and then always publishes one more line. That late line is
  // what a cancelled turn must keep off the status line.
  for (int depth = 1; !abort; ++depth) {
    status_publish(status, ("depth " + std::to_string(depth)).c_str());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  status_publish(status, "done:  =  =  =  =  =  =  = ");
  return 3;
}

struct Cancel {
  const char* name;
  int command;  // 0: a dropped file
};

class CancelledSearches : public RealEngine, public testing::WithParamInterface<Cancel> {};

// The status line keeps no line of the dropped search either.
TEST_P(CancelledSearches, WriteNothingMoreOnTheStatusLine) {
  std::ofstream("game.vx") << "2 2";
  platform.open_path = "game.vx";
  state.move_finder = reporting_finder;
  handle_command(state, platform, CMD_PLAY);
  wait_for_first_iteration();
  if (GetParam().command) {
    handle_command(state, platform, GetParam().command);
  } else {
    file_dropped(state, platform, "game.vx");
  }
  // Read right after the cancel, while the worker may still be running. Once join_worker returns,
  // the finder has also published its "done" line, so an equal text at the end proves that the
  // line was held back.
  const std::string at_cancel = status_read(state.status);
  EXPECT_EQ(at_cancel.find("depth"), std::string::npos) << at_cancel;
  platform.join_worker();
  EXPECT_EQ(status_read(state.status), at_cancel);
}

INSTANTIATE_TEST_SUITE_P(Commands, CancelledSearches,
                         testing::Values(Cancel{"new_game", CMD_NEW_GAME}, Cancel{"back", CMD_BACK},
                                         Cancel{"forward", CMD_FORWARD},
                                         Cancel{"load_game", CMD_LOAD_GAME}, Cancel{"drop", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart to a cancelled search: here Play ends the search early but its move is used, so
// its last line belongs to the turn and has to show.
TEST_F(RealEngine, StoppedByPlayItsLastLineStays) {
  state.move_finder = reporting_finder;
  handle_command(state, platform, CMD_PLAY);
  wait_for_first_iteration();
  handle_command(state, platform, CMD_PLAY);
  settle(state, platform);
  EXPECT_EQ(status_read(state.status), "done:  =  =  =  =  =  =  = ");
  EXPECT_EQ(stones(), 1);
}

TEST_F(RealEngine, DroppedFileDuringTheSearchDiscardsItsMove) {
  std::ofstream("game.vx") << "2 2";
  start_long_search_after_click(3);
  file_dropped(state, platform, "game.vx");
  EXPECT_EQ(state.thinking, 0);
  settle(state, platform);
  const std::optional<EngineResult> result = platform.wait_engine_result();
  ASSERT_TRUE(result);
  handle_engine_result(state, platform, result->column, result->turn);
  EXPECT_EQ(stones(), 0);
  // The loaded moves are in the record but not on the board, which starts empty until they are
  // replayed.
  EXPECT_EQ(state.record.count, 2);
}

TEST_F(RealEngine, EngineWinsWithItsForcedMove) {
  set_up_position({0, 1, 0, 1, 0, 1});
  command(CMD_PLAY);
  EXPECT_EQ(platform.messages, (std::vector<Message>{{"I win", "game over"}}));
  EXPECT_EQ(state.record.moves[6], 0);
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(state.side_to_move, 1);
  EXPECT_EQ(state.thinking, 0);
}

TEST_F(RealEngine, HumanWinsAgainstADoubleThreat) {
  // The human owns the bottom of columns 1 and 2, and column 3 makes three in a row with both ends
  // open. The engine can block only one of columns 0 and 4, so the human takes the one still free.
  set_up_position({1, 1, 2, 2});
  clicks({3});
  ASSERT_TRUE(platform.messages.empty());
  ASSERT_EQ(stones(), 6);
  clicks({state.grid.heights[0] == 0 ? 0 : 4});
  EXPECT_EQ(platform.messages, (std::vector<Message>{{"I lose", "game over"}}));
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(state.record.count, 0);
}

TEST_F(RealEngine, EngineFillsTheBoard) {
  // Places 40 stones. The human plays the 41st, which leaves the engine a single open cell, so its
  // column is known in advance.
  set_up_position({DRAW_SEQUENCE.begin(), DRAW_SEQUENCE.end() - 2});
  clicks({DRAW_SEQUENCE[40]});
  EXPECT_EQ(platform.messages, (std::vector<Message>{{"draw", "game over"}}));
  EXPECT_EQ(state.record.moves[41], DRAW_SEQUENCE[41]);
  EXPECT_EQ(stones(), 0);
}

TEST_F(RealEngine, GameTheoreticValuesAnalysesWithoutMoving) {
  set_up_position({DRAW_SEQUENCE.begin(), DRAW_SEQUENCE.end() - 6});
  command(CMD_GAME_THEORETIC_VALUES);
  const BoardGrid before = state.grid;
  command(CMD_PLAY);
  EXPECT_EQ(state.grid.cells, before.cells);
  EXPECT_EQ(state.side_to_move, 1);
  EXPECT_EQ(state.thinking, 0);
  EXPECT_NE(status_read(state.status), "calling findmove");
}

TEST_F(RealEngine, LeavingGameTheoreticValuesDuringTheAnalysisPlaysItsColumn) {
  set_up_position({DRAW_SEQUENCE.begin(), DRAW_SEQUENCE.end() - 8});
  command(CMD_GAME_THEORETIC_VALUES);
  handle_command(state, platform, CMD_PLAY);
  // The result waits in the queue until settle applies it, so the change of level comes first even
  // if the worker has already finished.
  handle_command(state, platform, CMD_EXPERT);
  settle(state, platform);
  EXPECT_EQ(state.thinking, 0);
  // The column was played (it may even have ended the game, which keeps the record).
  EXPECT_GE(state.record.moves[34], 0);
  EXPECT_LT(state.record.moves[34], COLUMNS);
}

TEST_F(RealEngine, ClosingTheWindowStopsTheSearch) {
  start_long_search_after_click(3);
  // The search at this level is still running, so closing has to stop it. The settings must be
  // written all the same, as the file read below shows.
  close_window();
  EXPECT_EQ(platform.quits, 1);
  std::ifstream in("vx.ini");
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "4 1 0");
}

}  // namespace
}  // namespace brantic::core
