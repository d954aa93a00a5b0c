// Input and engine replies that reach the window while a dialog or message box is up.
#include <fstream>
#include <string>
#include <vector>

#include "frontend/files/game_file.h"
#include "tests/frontend/game_flow_fixture.h"

namespace brantic::core {
namespace {

class UnderModal : public GameFlowTest {
 protected:
  // What a modal loop delivers to the main window: a click on column 3, Play (and whatever it
  // posted), a dropped game and the engine's reply, if one comes.
  void every_kind_of_input() {
    handle_click(state, platform, 350, 700);
    handle_command(state, platform, CMD_PLAY);
    // Handling a command may post another, so the queue is read until empty. Each command is taken
    // off before it is handled, so nothing that runs inside the handler meets it again.
    while (!platform.posted.empty()) {
      const int command = platform.posted.front();
      platform.posted.pop_front();
      handle_command(state, platform, command);
    }
    file_dropped(state, platform, "dropped.vx");
    for (const EngineResult& result : platform.take_engine_results()) {
      handle_engine_result(state, platform, result.column, result.turn);
    }
  }

  // Four moves in column 6 are easy to tell apart: a record of four that starts with 6 is the
  // dropped game.
  void SetUp() override { std::ofstream("dropped.vx") << "6 6 6 6"; }
};

TEST_F(UnderModal, OpenDialogLoadsTheChosenGameIntoAnEmptyStoppedGame) {
  std::ofstream("chosen.vx") << "0 1 2";
  state.move_finder = scripted_finder({4, 4, 4});
  start();
  platform.open_path = "chosen.vx";
  platform.during_open_dialog = [this] { every_kind_of_input(); };
  command(CMD_LOAD_GAME);
  // Replies of searches started meanwhile would arrive now.
  for (const EngineResult& result : platform.take_engine_results()) {
    handle_engine_result(state, platform, result.column, result.turn);
  }
  // The chosen game has three moves and the dropped one four, so a count of 3 shows that the
  // dialog's choice won. It opens at its start with no stones, and Forward then replays 0, 1, 2
  // with no trace of the click or of the engine's column 4.
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(state.record.count, 3);
  EXPECT_EQ(state.thinking, 0);
  for (int i = 0; i < 3; ++i) command(CMD_FORWARD);
  EXPECT_EQ(state.grid.cells, grid_after({0, 1, 2}).cells);
  command(CMD_BACK);
  EXPECT_EQ(state.record.current, 2);
}

TEST_F(UnderModal, SaveDialogSavesTheRecordOfTheMomentSaveWasChosen) {
  state.move_finder = scripted_finder({4});
  start();
  clicks({3});
  platform.save_path = "saved.vx";
  platform.during_save_dialog = [this] { every_kind_of_input(); };
  command(CMD_SAVE_GAME);
  MoveList saved;
  ASSERT_TRUE(load_game_file("saved.vx", saved).loaded);
  // The click on 3 and the engine's reply 4 make two moves. A third in the file would mean that
  // the click or Play under the dialog had reached the game before it was written.
  EXPECT_EQ(saved.count, 2);
  EXPECT_EQ(saved.moves[0], 3);
  EXPECT_EQ(saved.moves[1], 4);
  // The file dropped meanwhile is loaded once the dialog has closed.
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(state.record.moves[0], 6);
  EXPECT_EQ(state.record.count, 4);
}

TEST_F(UnderModal, DropUnderTheEndOfGameBoxIsLoadedOnceTheBoxCloses) {
  state.move_finder = scripted_finder({1, 1, 1});
  start();
  platform.during_message_box = [this] { every_kind_of_input(); };
  clicks({0, 0, 0, 0});
  ASSERT_EQ(platform.messages, (std::vector<Message>{{"I lose", "game over"}}));
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(state.record.count, 4);
  EXPECT_EQ(state.record.moves[0], 6);
  EXPECT_EQ(state.record.moves[4], -1);
  EXPECT_EQ(state.side_to_move, 1);
  EXPECT_FALSE(state.held_drop);
}

// Of the files dropped under a box the last one counts; a box the load itself raises holds the
// next drop in the same way.
TEST_F(UnderModal, LastDropUnderABoxWinsAndARefusalBoxHoldsTheNext) {
  std::ofstream("second.vx") << "2 2";
  start();
  platform.during_about = [this] {
    file_dropped(state, platform, "missing.vx");
    file_dropped(state, platform, "dropped.vx");
    file_dropped(state, platform, "missing.vx");
  };
  platform.during_message_box = [this] {
    platform.during_message_box = nullptr;
    file_dropped(state, platform, "second.vx");
  };
  command(CMD_ABOUT);
  // One box means one refusal: of the three drops under the About box only the last was tried. The
  // game in dropped.vx was passed over, and second.vx was loaded after the refusal box closed.
  ASSERT_EQ(platform.messages.size(), 1u);
  // Fixes where the name begins in the text, and also fails if the name is absent, since find then
  // returns npos.
  EXPECT_EQ(platform.messages[0].text.find("missing.vx"), 37u);
  EXPECT_EQ(state.record.count, 2);
  EXPECT_EQ(state.record.moves[0], 2);
}

TEST_F(UnderModal, ReplyUnderTheAboutBoxIsPlayedOnceTheBoxCloses) {
  state.move_finder = scripted_finder({5});
  start();
  handle_command(state, platform, CMD_PLAY);
  platform.during_about = [this] {
    for (const EngineResult& result : platform.take_engine_results()) {
      handle_engine_result(state, platform, result.column, result.turn);
    }
    EXPECT_EQ(stones(), 0);
    EXPECT_EQ(state.thinking, 1);
  };
  command(CMD_ABOUT);
  EXPECT_EQ(state.grid.cells, grid_after({5}).cells);
  EXPECT_EQ(state.thinking, 0);
  EXPECT_EQ(state.side_to_move, -1);
}

TEST_F(UnderModal, ReplyDeliveredTwiceUnderTheEngineWinBoxIsPlayedOnce) {
  state.move_finder = scripted_finder({0, 0, 0, 0});
  start();
  EngineResult winning{};
  platform.during_message_box = [&] {
    handle_engine_result(state, platform, winning.column, winning.turn);
  };
  clicks({1, 2, 1});
  handle_click(state, platform, 250, 700);
  handle_command(state, platform, platform.posted.front());
  platform.posted.pop_front();
  winning = platform.take_engine_results().front();
  handle_engine_result(state, platform, winning.column, winning.turn);
  EXPECT_EQ(platform.messages, (std::vector<Message>{{"I win", "game over"}}));
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(state.record.count, 0);
  EXPECT_EQ(state.side_to_move, 1);
}

// One route by which a game file reaches the window; name becomes part of the test's name.
struct LoadWay {
  const char* name;
  bool dropped;
};

class LoadedGames : public GameFlowTest, public testing::WithParamInterface<LoadWay> {};

// After Back red is to move; a loaded game still starts with yellow.
TEST_P(LoadedGames, ReplayYellowFirst) {
  std::ofstream("three.vx") << "3 3 4";
  state.move_finder = scripted_finder({2});
  start();
  clicks({1});
  command(CMD_BACK);
  ASSERT_EQ(state.side_to_move, -1);
  if (GetParam().dropped) {
    file_dropped(state, platform, "three.vx");
  } else {
    platform.open_path = "three.vx";
    command(CMD_LOAD_GAME);
  }
  for (int i = 0; i < 3; ++i) command(CMD_FORWARD);
  EXPECT_EQ(state.grid.cells, grid_after({3, 3, 4}).cells);
  EXPECT_EQ(state.side_to_move, -1);
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Ways, LoadedGames,
                         testing::Values(LoadWay{"dialog", false}, LoadWay{"drop", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brantic::core
