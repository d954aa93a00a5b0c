// Whole games: one and two players, the steps through the record and finished games.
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

// Plays complete games through the fixture's clicks and commands and checks the board, the move
// record, the colours and the messages that result. The engine's answers come from a scripted
// finder, set in state.move_finder before start(), so one-player games run the same way each time.
// Parameter tables supply the columns played and the expected outcome. Other tests step through a
// record, play on from an earlier position, and save and reload a finished game. Colour 1 moves
// first, -1 second.
struct OnePlayerGame {
  const char* name;
  bool engine_starts;
  std::vector<int> human;
  std::vector<int> engine;
  const char* message;
};

class OnePlayerGames : public GameFlowTest, public testing::WithParamInterface<OnePlayerGame> {};

TEST_P(OnePlayerGames, EndWithTheMessageAnEmptyBoardAndTheRecordKept) {
  const OnePlayerGame& game = GetParam();
  auto requests = std::make_shared<std::vector<EngineRequest>>();
  state.move_finder = scripted_finder(game.engine, requests);
  start();
  if (game.engine_starts) command(CMD_PLAY);
  clicks(game.human);

  ASSERT_EQ(platform.messages, (std::vector<Message>{{game.message, "game over"}}));
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(state.record.current, 0);
  EXPECT_EQ(state.record.count, 0);
  EXPECT_EQ(state.side_to_move, 1);
  EXPECT_EQ(state.thinking, 0);
  EXPECT_TRUE(platform.enabled_items[CMD_NEW_GAME]);
  // The record alternates between the two sides, whoever began.
  const std::size_t total = game.human.size() + game.engine.size();
  for (std::size_t i = 0; i < total; ++i) {
    const bool engines_move = (i % 2 == 0) == game.engine_starts;
    const std::vector<int>& side = engines_move ? game.engine : game.human;
    EXPECT_EQ(state.record.moves[i], side[i / 2]) << "move " << i;
  }
  if (total < CELLS) {
    EXPECT_EQ(state.record.moves[total], -1);
  }
  // The engine always moved for the side to move.
  ASSERT_EQ(requests->size(), game.engine.size());
  for (std::size_t i = 0; i < requests->size(); ++i) {
    EXPECT_EQ((*requests)[i].colour, game.engine_starts ? 1 : -1);
  }
}

// The two lists must fit together, since the game ends on the winning drop: in human_wins the
// fourth stone in column 0 comes after only three replies. In the draws, part 0 of DRAW_SEQUENCE
// goes to the side that starts.
INSTANTIATE_TEST_SUITE_P(
    Results, OnePlayerGames,
    testing::Values(OnePlayerGame{"human_wins", false, {0, 0, 0, 0}, {1, 1, 1}, "I lose"},
                    OnePlayerGame{"engine_wins", false, {0, 2, 0, 2}, {1, 1, 1, 1}, "I win"},
                    OnePlayerGame{"engine_draws", false, moves_of(DRAW_SEQUENCE, 0),
                                  moves_of(DRAW_SEQUENCE, 1), "draw"},
                    OnePlayerGame{"engine_starts_and_wins", true, {4, 4, 4}, {3, 3, 3, 3}, "I win"},
                    OnePlayerGame{
                        "engine_starts_human_wins", true, {3, 3, 3, 3}, {0, 1, 0, 6}, "I lose"},
                    OnePlayerGame{"human_draws", true, moves_of(DRAW_SEQUENCE, 1),
                                  moves_of(DRAW_SEQUENCE, 0), "draw"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TwoPlayerGame {
  const char* name;
  std::vector<int> clicks;
  Message message;
};

class TwoPlayerGames : public GameFlowTest, public testing::WithParamInterface<TwoPlayerGame> {};

TEST_P(TwoPlayerGames, ClicksAlternateColoursAndTheEngineNeverMoves) {
  start();
  command(CMD_TWO_PLAYERS);
  EXPECT_TRUE(platform.checks[CMD_TWO_PLAYERS]);
  EXPECT_EQ(platform.toolbar_images[CMD_TWO_PLAYERS], ToolbarImage::two_players);
  const std::vector<int>& moves = GetParam().clicks;
  // The last click is held back because the end of the game empties the board, so the position can
  // only be compared before it.
  clicks({moves.begin(), moves.end() - 1});
  EXPECT_EQ(state.grid.cells, grid_after({moves.begin(), moves.end() - 1}).cells);
  EXPECT_TRUE(platform.messages.empty());
  clicks({moves.back()});
  EXPECT_EQ(platform.messages, std::vector<Message>{GetParam().message});
  EXPECT_EQ(platform.workers_started, 0);
  EXPECT_EQ(stones(), 0);
  command(CMD_TWO_PLAYERS);
  EXPECT_FALSE(platform.checks[CMD_TWO_PLAYERS]);
  EXPECT_EQ(platform.toolbar_images[CMD_TWO_PLAYERS], ToolbarImage::one_player);
}

// Yellow is the first colour and fills column 0 with clicks 1, 3, 5 and 7. Red fills column 1 with
// clicks 2, 4, 6 and 8 while yellow switches between columns 0 and 2.
INSTANTIATE_TEST_SUITE_P(
    Results, TwoPlayerGames,
    testing::Values(
        TwoPlayerGame{"yellow_wins", {0, 1, 0, 1, 0, 1, 0}, {"game over", "game over!"}},
        TwoPlayerGame{"red_wins", {0, 1, 2, 1, 2, 1, 0, 1}, {"game over", "game over!"}},
        TwoPlayerGame{"draw", DRAW_SEQUENCE, {"draw", "game over"}}),
    [](const auto& info) { return std::string(info.param.name); });

class Steps : public GameFlowTest {};

TEST_F(Steps, BackHandsTheEngineColourToTheHumanAndForwardReplays) {
  state.move_finder = scripted_finder({4});
  start();
  clicks({3});
  ASSERT_EQ(cell(4, 0), -1);
  command(CMD_BACK);
  EXPECT_EQ(cell(4, 0), 0);
  EXPECT_EQ(state.side_to_move, -1);
  command(CMD_BACK);
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(state.side_to_move, 1);
  command(CMD_BACK);
  EXPECT_EQ(state.side_to_move, 1);
  EXPECT_EQ(state.record.count, 2);
  command(CMD_FORWARD);
  command(CMD_FORWARD);
  command(CMD_FORWARD);
  EXPECT_EQ(cell(3, 0), 1);
  EXPECT_EQ(cell(4, 0), -1);
  EXPECT_EQ(state.side_to_move, 1);
  EXPECT_EQ(state.record.current, 2);
  EXPECT_EQ(platform.workers_started, 1);
}

TEST_F(Steps, NewMoveAfterTakeBackIsAnsweredAndCutsTheRecord) {
  state.move_finder = scripted_finder({4, 5});
  start();
  clicks({3});
  command(CMD_BACK);
  command(CMD_BACK);
  // Column 2 takes the place of column 3 at the start of the record, and the engine answers with
  // its second scripted move, 5. Appending to the old pair would give a count of 4.
  clicks({2});
  EXPECT_EQ(state.record.current, 2);
  EXPECT_EQ(state.record.count, 2);
  EXPECT_EQ(cell(2, 0), 1);
  EXPECT_EQ(cell(5, 0), -1);
}

struct FinishedGame {
  const char* name;
  std::vector<int> human;
  std::vector<int> engine;
};

class FinishedGames : public GameFlowTest, public testing::WithParamInterface<FinishedGame> {};

TEST_P(FinishedGames, SavedAfterTheEndReplaysWholeWithForwardAndBack) {
  state.move_finder = scripted_finder(GetParam().engine);
  start();
  clicks(GetParam().human);
  ASSERT_EQ(platform.messages.size(), 1u);
  const MoveList finished = state.record;
  const int length = static_cast<int>(GetParam().human.size() + GetParam().engine.size());
  command(CMD_FORWARD);
  EXPECT_EQ(stones(), 0);

  platform.save_path = "finished.vx";
  command(CMD_SAVE_GAME);
  EXPECT_EQ(status_read(state.status), "Game saved!");
  command(CMD_NEW_GAME);
  platform.open_path = "finished.vx";
  command(CMD_LOAD_GAME);
  EXPECT_EQ(status_read(state.status), "Game loaded, use the arrow keys to move through it.");
  EXPECT_EQ(state.record.moves, finished.moves);
  EXPECT_EQ(state.record.count, length);

  for (int i = 0; i < length + 1; ++i) command(CMD_FORWARD);
  EXPECT_EQ(state.record.current, length);
  EXPECT_EQ(stones(), length);
  EXPECT_EQ(check_end(state.grid.cells), FOUR_IN_A_LINE);
  EXPECT_EQ(platform.messages.size(), 1u);  // replaying onto a win does not end the game
  for (int i = 0; i < length + 1; ++i) command(CMD_BACK);
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(state.record.current, 0);
  EXPECT_EQ(state.side_to_move, 1);
}

INSTANTIATE_TEST_SUITE_P(Results, FinishedGames,
                         testing::Values(FinishedGame{"human_won", {0, 0, 0, 0}, {1, 1, 1}},
                                         FinishedGame{"engine_won", {0, 2, 0, 2}, {1, 1, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// In a game being played, Home and End step through its moves as Back and Forward do; at the
// end, the engine is not asked to move.
TEST_F(Steps, HomeAndEndInAGameBeingPlayed) {
  state.move_finder = scripted_finder({4, 5});
  start();
  clicks({3, 3});
  ASSERT_EQ(state.record.count, 4);
  command(CMD_HOME);
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(state.record.count, 4);
  command(CMD_END);
  EXPECT_EQ(state.grid.cells, grid_after({3, 4, 3, 5}).cells);
  EXPECT_EQ(state.side_to_move, 1);
  EXPECT_EQ(platform.workers_started, 2);
}

}  // namespace
}  // namespace brantic::core
