/*
 * Drives the window's steps and menu commands against a fake platform and checks what comes of
 * them: board, move record, menu marks, message boxes, status line and files on disk. A test
 * usually prepares files, folders or scripted engine replies, calls start(), acts through
 * command(), clicks() or file_dropped(), and then compares state and platform. The side that
 * begins is 1 (yellow) and the other -1 (red); columns count from 0, and -1 in the record marks an
 * entry without a move. Each test has its own directory, so relative file names mean files there.
 */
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

// Binary mode keeps line ends and zero bytes as they are on disk. A file that cannot be opened
// gives an empty string and no error, so a comparison with "" would not prove that the file
// exists.
std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An item that was never marked or unmarked has no entry and counts as unchecked. The lookup uses
// find because the platform is const here, and the operator[] of a map would add an entry.
int checked_count(const FakePlatform& platform, const auto& commands) {
  int count = 0;
  for (int command : commands) {
    auto mark = platform.checks.find(command);
    count += mark != platform.checks.end() && mark->second;
  }
  return count;
}

class Startup : public GameFlowTest {};

// Nothing is on disk yet, so this pins the defaults themselves. The three numbers of vx.ini are
// level, spare option and evaluation; the spare option is thus on by default, which the Randomize
// test further down relies on.
TEST_F(Startup, WithoutSettingsFilePlaysIntermediateSmartAndWritesDefaultsOnClose) {
  start();
  EXPECT_EQ(state.settings.Level, 1);
  EXPECT_EQ(state.time_limit, 8);
  EXPECT_TRUE(platform.checks[CMD_INTERMEDIATE]);
  EXPECT_TRUE(platform.checks[CMD_EVAL_SMART]);
  EXPECT_EQ(state.record.moves[0], -1);
  close_window();
  EXPECT_EQ(file_text("vx.ini"), "1 1 0");
  EXPECT_EQ(platform.quits, 1);
}

TEST_F(Startup, SettingsLiveInTheDataFolder) {
  std::filesystem::create_directory("data");
  std::ofstream("data/vx.ini") << "2 1 1";
  // The folder has to be set before start(), which reads the settings while the window is created.
  state.folders.data = "data";
  start();
  EXPECT_EQ(state.settings.Level, 2);
  command(CMD_EVAL_DUMB);
  close_window();
  EXPECT_EQ(file_text("data/vx.ini"), "2 1 2");
  EXPECT_FALSE(std::filesystem::exists("vx.ini"));
}

TEST_F(Startup, ReadOnlySettingsFileIsLeftAsItIs) {
  std::ofstream("vx.ini") << "3 1 0";
  std::filesystem::permissions("vx.ini", std::filesystem::perms::owner_read);
  start();
  // Level 2 in memory now differs from the 3 in the file, so an unwanted write would be seen as "2
  // 1 0". The file still refuses writing when the window closes, and the window closes all the
  // same.
  command(CMD_EXPERT);
  close_window();
  std::filesystem::permissions("vx.ini", std::filesystem::perms::owner_all);
  EXPECT_EQ(file_text("vx.ini"), "3 1 0");
}

TEST_F(Startup, QuitLeavesTheSettingsFileAlone) {
  std::ofstream("vx.ini") << "2 1 1";
  start();
  // This leaves an unsaved change behind, so that the unchanged file at the end shows that Quit
  // did not save.
  command(CMD_EVAL_DUMB);
  command(CMD_QUIT);
  EXPECT_EQ(platform.quits, 1);
  EXPECT_EQ(file_text("vx.ini"), "2 1 1");
}

// A row gives the text of vx.ini, the commands that the window posts because of it, and the time
// limit and search mode once these commands have run. The same text is expected in the file after
// closing.
struct StoredSettings {
  const char* name;
  const char* text;
  std::vector<int> posted;  // after New Game
  int time_limit;
  int search_win;
};

class StoredSettingsTest : public GameFlowTest,
                           public testing::WithParamInterface<StoredSettings> {};

TEST_P(StoredSettingsTest, PostsAndChecksOnlyValuesInRange) {
  std::ofstream("vx.ini") << GetParam().text;
  // Creation and settling are taken apart here: the queue can be checked only between the two,
  // before settle() runs the commands in it.
  window_created(state, platform);
  std::vector<int> expected = {CMD_NEW_GAME};
  expected.insert(expected.end(), GetParam().posted.begin(), GetParam().posted.end());
  EXPECT_EQ(std::vector<int>(platform.posted.begin(), platform.posted.end()), expected);
  settle(state, platform);
  EXPECT_EQ(checked_count(platform, LEVEL_COMMANDS) + checked_count(platform, EVALUATION_COMMANDS),
            static_cast<int>(GetParam().posted.size()));
  // Together with the sum above this is exact: if as many items are marked as were posted, and
  // each posted one is marked, no other level or evaluation carries a mark.
  for (int command : GetParam().posted) EXPECT_TRUE(platform.checks[command]);
  EXPECT_EQ(state.time_limit, GetParam().time_limit);
  EXPECT_EQ(state.search_win, GetParam().search_win);
  close_window();
  EXPECT_EQ(file_text("vx.ini"), GetParam().text);
}

// Levels run from 0 to 6 and evaluations from 0 to 2. In "9 1 0" the 9 is dropped and only the
// evaluation is posted, so the time limit stays at the 10 it has when no level command runs. In "0
// 0 5" it is the other way round: level 0 sets the limit to 0, and no evaluation is marked.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredSettingsTest,
    testing::Values(
        StoredSettings{"search_win_dumb", "6 1 2", {CMD_SEARCH_WIN, CMD_EVAL_DUMB}, 86000000, 1},
        StoredSettings{"level_nine", "9 1 0", {CMD_EVAL_SMART}, 10, 0},
        StoredSettings{"beginner_bad_evaluation", "0 0 5", {CMD_BEGINNER}, 0, 0},
        StoredSettings{"negative", "-1 1 -1", {}, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The moves of each side are listed apart, in the order that side plays them. The two lists must
// fit together: the side that begins has either as many moves as the other or one more, and the
// last move ends the game.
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
  // Shared with the finder, which notes each request it gets, so the test can still read them
  // after the game is over.
  auto requests = std::make_shared<std::vector<EngineRequest>>();
  state.move_finder = scripted_finder(game.engine, requests);
  start();
  // Play makes the engine move for the side whose turn it is. On an empty board that is yellow,
  // and the human's clicks then answer as red.
  if (game.engine_starts) command(CMD_PLAY);
  clicks(game.human);

  ASSERT_EQ(platform.messages, (std::vector<Message>{{game.message, "game over"}}));
  EXPECT_EQ(stones(), 0);
  // At the end the position and the count go back to 0, but the moves stay in the array. That is
  // what lets a finished game still be saved, as the FinishedGames test does.
  EXPECT_EQ(state.record.current, 0);
  EXPECT_EQ(state.record.count, 0);
  EXPECT_EQ(state.human_colour, 1);
  EXPECT_EQ(state.engine_colour, -1);
  EXPECT_EQ(state.thinking, 0);
  EXPECT_TRUE(platform.enabled_items[CMD_NEW_GAME]);
  // The record alternates between the two sides, whoever began.
  const std::size_t total = game.human.size() + game.engine.size();
  for (std::size_t i = 0; i < total; ++i) {
    // Even moves belong to whoever began. With the engine starting, move 0 gives true == true, the
    // engine's; move 1 gives false == true, the human's. Dividing by 2 then gives the place in
    // that side's own list: move 5 is its entry 2.
    const bool engines_move = (i % 2 == 0) == game.engine_starts;
    const std::vector<int>& side = engines_move ? game.engine : game.human;
    EXPECT_EQ(state.record.moves[i], side[i / 2]) << "move " << i;
  }
  // A draw fills all 42 cells, and then there is no entry after the last move to look at.
  if (total < CELLS) {
    EXPECT_EQ(state.record.moves[total], -1);
  }
  // The engine always moved for the side to move.
  ASSERT_EQ(requests->size(), game.engine.size());
  // The colours do not change hands during a game: an engine that began asks for 1 each time, one
  // that answers asks for -1.
  for (std::size_t i = 0; i < requests->size(); ++i) {
    EXPECT_EQ((*requests)[i].colour, game.engine_starts ? 1 : -1);
  }
}

// In "human_wins" four stones pile up in column 0 against three in column 1, so the game ends on
// move 7 before the engine can complete its own four. In "engine_wins" the human splits the stones
// between columns 0 and 2, and the engine's fourth in column 1 decides on move 8. The draws deal
// one full-board sequence out to both sides, its even entries to the side that begins.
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

// The last click must be the one that ends the game, because the test holds it back to look at the
// board just before.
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
  // The game is stopped one move short of its end. Once it is over the board is emptied, so this
  // is the last moment at which the alternating colours can be compared with the expected grid.
  clicks({moves.begin(), moves.end() - 1});
  EXPECT_EQ(state.grid.cells, grid_after({moves.begin(), moves.end() - 1}).cells);
  EXPECT_TRUE(platform.messages.empty());
  clicks({moves.back()});
  EXPECT_EQ(platform.messages, std::vector<Message>{GetParam().message});
  EXPECT_EQ(platform.workers_started, 0);
  EXPECT_EQ(stones(), 0);
  // The command is a toggle: the second use has to take back both the check mark and the toolbar
  // picture.
  command(CMD_TWO_PLAYERS);
  EXPECT_FALSE(platform.checks[CMD_TWO_PLAYERS]);
  EXPECT_EQ(platform.toolbar_images[CMD_TWO_PLAYERS], ToolbarImage::one_player);
}

// Yellow plays the even entries and red the odd ones. In "red_wins" red has entries 1, 3, 5 and 7,
// all in column 1, while yellow alternates between columns 0 and 2 and never gets four.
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
  // One Back takes away one stone, not a pair. With red's stone gone it is red's turn, so the
  // human now holds -1 and could play red's move.
  command(CMD_BACK);
  EXPECT_EQ(cell(4, 0), 0);
  EXPECT_EQ(state.human_colour, -1);
  command(CMD_BACK);
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(state.human_colour, 1);
  // At the start of the record another Back must change nothing: the colour would flip if it still
  // counted as a step. The count stays 2, since stepping back forgets no move.
  command(CMD_BACK);
  EXPECT_EQ(state.human_colour, 1);
  EXPECT_EQ(state.record.count, 2);
  command(CMD_FORWARD);
  command(CMD_FORWARD);
  // The third Forward has nothing left to replay. The single worker checked below is the one that
  // found the engine's move in the first place; replaying it starts no search.
  command(CMD_FORWARD);
  EXPECT_EQ(cell(3, 0), 1);
  EXPECT_EQ(cell(4, 0), -1);
  EXPECT_EQ(state.human_colour, 1);
  EXPECT_EQ(state.record.current, 2);
  EXPECT_EQ(platform.workers_started, 1);
}

TEST_F(Steps, NewMoveAfterTakeBackIsAnsweredAndCutsTheRecord) {
  state.move_finder = scripted_finder({4, 5});
  start();
  clicks({3});
  // Two steps back undo the engine's answer and the human's own move, so that the human is yellow
  // again on an empty board.
  command(CMD_BACK);
  command(CMD_BACK);
  // The new move replaces the old record from this point on. If the old moves had only been pushed
  // aside the count would be above 2; instead it covers just column 2 and the engine's second
  // scripted reply, 5.
  clicks({2});
  EXPECT_EQ(state.record.current, 2);
  EXPECT_EQ(state.record.count, 2);
  EXPECT_EQ(cell(2, 0), 1);
  EXPECT_EQ(cell(5, 0), -1);
}

// Games that end in a line, given as the moves of each side with the human starting.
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
  // The record's count is 0 after the end, so Forward finds nothing to replay although the moves
  // are still in the array.
  command(CMD_FORWARD);
  EXPECT_EQ(stones(), 0);

  platform.save_path = "finished.vx";
  command(CMD_SAVE_GAME);
  EXPECT_EQ(status_read(state.status), "Game saved!");
  // New Game stands between saving and loading, so that the load begins from a fresh game and not
  // from the finished one.
  command(CMD_NEW_GAME);
  platform.open_path = "finished.vx";
  command(CMD_LOAD_GAME);
  EXPECT_EQ(status_read(state.status), "Game loaded, use the arrow keys to move through it.");
  EXPECT_EQ(state.record.moves, finished.moves);
  EXPECT_EQ(state.record.count, length);

  // One press more than there are moves, to show that the record's end holds. For "human_won" that
  // is 8 presses for 7 moves. The loop with Back does the same at the other end.
  for (int i = 0; i < length + 1; ++i) command(CMD_FORWARD);
  EXPECT_EQ(state.record.current, length);
  EXPECT_EQ(stones(), length);
  EXPECT_EQ(check_end(state.grid.cells), FOUR_IN_A_LINE);
  EXPECT_EQ(platform.messages.size(), 1u);  // replaying onto a win does not end the game
  for (int i = 0; i < length + 1; ++i) command(CMD_BACK);
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(state.record.current, 0);
  EXPECT_EQ(state.human_colour, 1);
}

INSTANTIATE_TEST_SUITE_P(Results, FinishedGames,
                         testing::Values(FinishedGame{"human_won", {0, 0, 0, 0}, {1, 1, 1}},
                                         FinishedGame{"engine_won", {0, 2, 0, 2}, {1, 1, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

class Analysis : public GameFlowTest {};

TEST_F(Analysis, GameTheoreticValuesDropsNothingAndRestoresTheColours) {
  auto requests = std::make_shared<std::vector<EngineRequest>>();
  // The finder offers column 5 twice. In this mode a reply must not become a stone, and the stone
  // counts below would show it at once.
  state.move_finder = scripted_finder({5, 5}, requests);
  start();
  command(CMD_GAME_THEORETIC_VALUES);
  EXPECT_EQ(state.game_theoretic_values, 1);
  EXPECT_EQ(checked_count(platform, LEVEL_COMMANDS), 1);
  clicks({3});
  EXPECT_EQ(stones(), 1);
  // The engine only comments here, so the human plays both sides: after yellow's stone the human
  // holds red, and after red's stone yellow again. Each request is made for the side that is about
  // to move, first -1 and then 1.
  EXPECT_EQ(state.human_colour, -1);
  clicks({4});
  EXPECT_EQ(cell(4, 0), -1);
  EXPECT_EQ(stones(), 2);
  EXPECT_EQ(state.human_colour, 1);
  ASSERT_EQ(requests->size(), 2u);
  EXPECT_EQ((*requests)[0].colour, -1);
  EXPECT_EQ((*requests)[1].colour, 1);
  EXPECT_EQ((*requests)[0].game_theoretic_values, 1);
  // The request carries seconds while time_limit counts tenths: 86000000 / 10 = 8600000.
  EXPECT_DOUBLE_EQ((*requests)[0].seconds, 8600000.0);
  EXPECT_EQ(state.record.count, 2);
}

class Clicks : public GameFlowTest {};

TEST_F(Clicks, FullColumnChangesNothingAndIsNotAnswered) {
  start();
  command(CMD_TWO_PLAYERS);
  // Six stones fill the column. Filling it in two-player mode keeps the engine out, and as the
  // colours alternate no four of them form a line.
  clicks({0, 0, 0, 0, 0, 0});
  command(CMD_TWO_PLAYERS);
  const BoardGrid before = state.grid;
  // Back in one-player mode a legal click would be answered by the engine. This one adds nothing
  // to the record, so no worker may start either.
  clicks({0});
  EXPECT_EQ(state.grid.cells, before.cells);
  EXPECT_EQ(state.record.count, 6);
  EXPECT_EQ(state.human_colour, 1);
  EXPECT_EQ(platform.workers_started, 0);
}

// A press at x on a board of the given width, both in pixels. Each row lies outside the board or
// has a width that cannot be divided into columns.
struct IgnoredPress {
  const char* name;
  int x;
  int board_width;
};

class IgnoredPresses : public GameFlowTest, public testing::WithParamInterface<IgnoredPress> {};

TEST_P(IgnoredPresses, DropNothing) {
  start();
  // Taken after start(), which may have asked for redraws of its own. An ignored press still asks
  // for exactly one.
  const int erasing = platform.erasing_invalidations;
  handle_click(state, platform, GetParam().x, GetParam().board_width);
  EXPECT_EQ(stones(), 0);
  EXPECT_TRUE(platform.posted.empty());
  EXPECT_EQ(platform.erasing_invalidations, erasing + 1);
}

// Valid positions go from 0 to width - 1, so 700 on a board 700 wide is the first one past the
// right edge. A width of 0 would lead to a division by zero if it were not turned away, and a
// negative width must not make a column out of a positive x.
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
  // A column is 352 / 7, about 50.3 pixels wide, and the fraction counts. In whole numbers x * 7 /
  // 352 gives 0 for 0 and 50, 1 for 51 and 6 for 351. A width rounded down to 50 would put 50 in
  // column 1 and 351 past the last column.
  for (int x : {0, 50, 51, 351}) handle_click(state, platform, x, 352);
  EXPECT_EQ(state.grid.heights, (std::array<int, COLUMNS>{2, 1, 0, 0, 0, 0, 1}));
}

TEST_F(Clicks, IgnoredWhileTheEngineThinks) {
  start();
  // Set by hand, with no worker behind it, to test the flag alone. The press lies in column 0 of
  // an empty board, so nothing else could refuse it.
  state.thinking = 1;
  handle_click(state, platform, 50, 700);
  EXPECT_EQ(stones(), 0);
  // Reset before TearDown, which stops the engine and should not find a search that was never
  // started.
  state.thinking = 0;
}

class EngineTurn : public GameFlowTest {};

TEST_F(EngineTurn, WorkerThatCannotStartLeavesColoursAndThinking) {
  start();
  // Play gives the engine the side to move before it can answer. If the worker does not start, all
  // that has to be undone: yellow goes back to the human and New Game is enabled again, or the
  // window would wait for a reply that never comes.
  platform.refuse_workers = true;
  command(CMD_PLAY);
  EXPECT_EQ(state.thinking, 0);
  EXPECT_EQ(state.human_colour, 1);
  EXPECT_EQ(state.engine_colour, -1);
  EXPECT_TRUE(platform.enabled_items[CMD_NEW_GAME]);
  EXPECT_EQ(stones(), 0);
}

TEST_F(EngineTurn, NoMoveOrFullColumnDropsNothingAndKeepsTheEnginesColour) {
  // Three of the replies are no column at all: 7 is the first past the last one, 10 lies further
  // out and -3 below zero. The 0 is a column, but the clicks below have filled it.
  for (int reply : {10, 0, -3, 7}) {
    state.move_finder = scripted_finder({reply});
    start();
    // Two-player mode lets the test build the position alone. It is toggled off again below, which
    // also means that each pass of the loop begins in one-player mode.
    command(CMD_TWO_PLAYERS);
    clicks({1, 0, 0, 0, 0, 0, 0});
    command(CMD_TWO_PLAYERS);
    const BoardGrid before = state.grid;
    command(CMD_PLAY);
    EXPECT_EQ(state.grid.cells, before.cells) << reply;
    EXPECT_EQ(state.thinking, 0);
    // Seven stones are down, so Play gives red to the engine and leaves yellow with the human.
    // That holds after a useless reply, unlike the case where no worker could start.
    EXPECT_EQ(state.human_colour, 1) << "the colours are not handed back";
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
  // The stone is placed in two-player mode so that the click itself asks nothing of the engine.
  // The one request then comes from Play, for red, and works in this mode too.
  command(CMD_TWO_PLAYERS);
  clicks({2});
  command(CMD_PLAY);
  ASSERT_EQ(requests->size(), 1u);
  const EngineRequest& request = requests->front();
  EXPECT_EQ(request.cells, grid_after({2}).cells);
  EXPECT_EQ(request.colour, -1);
  // Master sets a time limit of 300 tenths, which is 30 seconds.
  EXPECT_DOUBLE_EQ(request.seconds, 30.0);
  EXPECT_EQ(request.evaluation, 1);
  EXPECT_EQ(request.randomize, 1);
  // The spare option starts at 1 and is flipped by Randomize, hence 0 here.
  EXPECT_EQ(request.spare_option, 0);
  EXPECT_EQ(request.search_win, 0);
  EXPECT_EQ(request.game_theoretic_values, 0);
}

TEST_F(EngineTurn, StaleResultsAreIgnored) {
  start();
  // The turn number is right in the first call and wrong in the second, but no search is running
  // in either. Column 3 is free, so a result that got through would leave a stone.
  handle_engine_result(state, platform, 3, state.turn);  // nothing is thinking
  handle_engine_result(state, platform, 3, state.turn + 7);
  EXPECT_EQ(stones(), 0);
}

// What a level command has to set: the level number, the time limit in tenths of a second and the
// two special search modes.
struct LevelCase {
  const char* name;
  int command;
  int level;
  int time_limit;
  int game_theoretic_values;
  int search_win;
};

class Levels : public GameFlowTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(Levels, SetTimeModeAndTheOnlyLevelMark) {
  start();
  // Search Win is switched on first so that the other levels have something to clear: its mode
  // flag, its long time limit and its check mark. For the row "search_win" itself it is simply
  // chosen twice and must stay on.
  command(CMD_SEARCH_WIN);
  command(GetParam().command);
  EXPECT_EQ(state.settings.Level, GetParam().level);
  EXPECT_EQ(state.time_limit, GetParam().time_limit);
  EXPECT_EQ(state.game_theoretic_values, GetParam().game_theoretic_values);
  EXPECT_EQ(state.search_win, GetParam().search_win);
  EXPECT_EQ(checked_count(platform, LEVEL_COMMANDS), 1);
  EXPECT_TRUE(platform.checks[GetParam().command]);
}

// Levels 5 and 6 share the same time limit, so only the two flags tell them apart, and no row has
// both set.
INSTANTIATE_TEST_SUITE_P(Table, Levels,
                         testing::Values(LevelCase{"beginner", CMD_BEGINNER, 0, 0, 0, 0},
                                         LevelCase{"intermediate", CMD_INTERMEDIATE, 1, 8, 0, 0},
                                         LevelCase{"expert", CMD_EXPERT, 2, 30, 0, 0},
                                         LevelCase{"master", CMD_MASTER, 3, 300, 0, 0},
                                         LevelCase{"infinite", CMD_INFINITE, 4, 8600000, 0, 0},
                                         LevelCase{"game_theoretic_values",
                                                   CMD_GAME_THEORETIC_VALUES, 5, 86000000, 1, 0},
                                         LevelCase{"search_win", CMD_SEARCH_WIN, 6, 86000000, 0,
                                                   1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameter is both the place in EVALUATION_COMMANDS and the value to be stored, so the order
// of that table must match the numbers in vx.ini: 0 is smart, 1 average and 2 dumb.
class Evaluations : public GameFlowTest, public testing::WithParamInterface<int> {};

TEST_P(Evaluations, SetTheEvaluationAndTheOnlyEvaluationMark) {
  start();
  command(EVALUATION_COMMANDS[GetParam()]);
  EXPECT_EQ(state.settings.Evaluation, GetParam());
  EXPECT_EQ(checked_count(platform, EVALUATION_COMMANDS), 1);
  EXPECT_TRUE(platform.checks[EVALUATION_COMMANDS[GetParam()]]);
}

INSTANTIATE_TEST_SUITE_P(Table, Evaluations, testing::Values(0, 1, 2));

class Options : public GameFlowTest {};

TEST_F(Options, RandomizeAlsoFlipsTheSpareOptionAndKeyBFlipsItAlone) {
  start();
  // The two values do not move in step, because the spare option begins at 1 and Randomize at 0.
  // Here they become 0 and 1; the spare option alone then goes to 1, and the second Randomize
  // takes both to 0.
  command(CMD_RANDOMIZE);
  EXPECT_EQ(state.randomize, 1);
  EXPECT_TRUE(platform.checks[CMD_RANDOMIZE]);
  EXPECT_EQ(state.settings.spare_option, 0);
  command(CMD_SPARE_OPTION);
  EXPECT_EQ(state.randomize, 1);
  EXPECT_EQ(state.settings.spare_option, 1);
  command(CMD_RANDOMIZE);
  EXPECT_EQ(state.randomize, 0);
  EXPECT_FALSE(platform.checks[CMD_RANDOMIZE]);
  EXPECT_EQ(state.settings.spare_option, 0);
  close_window();
  // The middle number is the spare option. Randomize has no place in the file, so its state is not
  // kept from one run to the next.
  EXPECT_EQ(file_text("vx.ini"), "1 0 0");
}

class CommonEnd : public GameFlowTest, public testing::WithParamInterface<int> {};

TEST_P(CommonEnd, EveryCommandEndsWithAnErasingInvalidation) {
  start();
  const int erasing = platform.erasing_invalidations;
  // handle_command is called directly, because command() would also run what was posted, and those
  // commands add redraws of their own to the count. The settling is done after the check.
  handle_command(state, platform, GetParam());
  EXPECT_EQ(platform.erasing_invalidations, erasing + 1);
  settle(state, platform);
}

// The list mixes commands that change the game, commands that only open something, Quit, and plain
// numbers without a command name. Save Game is cancelled here, as no save path is set, and still
// has to redraw.
INSTANTIATE_TEST_SUITE_P(Commands, CommonEnd,
                         testing::Values(CMD_QUIT, CMD_BACK, CMD_FORWARD, CMD_SPARE_OPTION,
                                         CMD_SAVE_GAME, CMD_ABOUT, CMD_EXPERT, CMD_EVAL_DUMB, 0,
                                         103, 99999));

// What the fake platform answers when a page is opened, and what must follow. The target is a bare
// file name because the pages folder is not set in these tests.
struct HelpCase {
  int command;
  DocumentOpening opening;
  const char* target;
  std::string message;  // empty: no message box
};

class HelpLinks : public GameFlowTest, public testing::WithParamInterface<HelpCase> {};

TEST_P(HelpLinks, ReportOnlyFailures) {
  start();
  platform.document_opening = GetParam().opening;
  command(GetParam().command);
  // The attempt is recorded whether or not it succeeds, so this also shows that a failure is not
  // tried a second time.
  EXPECT_EQ(platform.documents, std::vector<std::string>{GetParam().target});
  if (GetParam().message.empty()) {
    EXPECT_TRUE(platform.messages.empty());
  } else {
    EXPECT_EQ(platform.messages, (std::vector<Message>{{GetParam().message, "Error !"}}));
  }
}

// The text after the code depends on the kind of result, not on the number: not_found and
// no_viewer add a cause, while failed gives the bare code, even when it is 0. The space before the
// line break in the website message is part of the expected text.
INSTANTIATE_TEST_SUITE_P(
    Codes, HelpLinks,
    testing::Values(
        HelpCase{CMD_HELP, {DocumentResult::opened, 0}, "help.htm", ""},
        HelpCase{CMD_HELP,
                 {DocumentResult::not_found, 2},
                 "help.htm",
                 "Brantic could not open\nthe file help.htm\nError code 2: File not found"},
        HelpCase{CMD_TUTORIAL,
                 {DocumentResult::no_viewer, 31},
                 "vxtutorial.htm",
                 "Brantic could not open\nthe file vxtutorial.htm\nError code 31: no .htm viewer "
                 "configured"},
        HelpCase{CMD_TUTORIAL,
                 {DocumentResult::failed, 0},
                 "vxtutorial.htm",
                 "Brantic could not open\nthe file vxtutorial.htm\nError code 0"},
        HelpCase{CMD_HOMEPAGE,
                 {DocumentResult::failed, 5},
                 "brantic.htm",
                 "Brantic could not open the website \nbrantic.htm\nError code 5"}),
    [](const auto& info) {
      // Test names must be unique, so a second row with the same command and the same error code
      // would clash with the first.
      return std::to_string(info.param.command) + "_" +
             std::to_string(info.param.opening.error_code);
    });

// The pages are opened by their full paths, so a current directory moved by a file dialog
// cannot lose them.
TEST_F(Options, HelpPagesOpenFromThePagesFolder) {
  // The folder ends in a slash, and the expected paths have just one, so joining must not add
  // another. It need not exist, since the fake platform only notes the paths.
  state.folders.pages = "/opt/brantic/";
  start();
  for (const int help : {CMD_HELP, CMD_TUTORIAL, CMD_HOMEPAGE}) command(help);
  EXPECT_EQ(platform.documents,
            (std::vector<std::string>{"/opt/brantic/help.htm", "/opt/brantic/vxtutorial.htm",
                                      "/opt/brantic/brantic.htm"}));
}

TEST_F(Options, AboutReportsOnlyAFailure) {
  start();
  command(CMD_ABOUT);
  EXPECT_TRUE(platform.messages.empty());
  // From here on the fake reports a failure for the dialog. The earlier call without an error had
  // to stay silent, so the one message in the list belongs to the second call.
  platform.about_error = 1407;
  command(CMD_ABOUT);
  EXPECT_EQ(platform.messages, (std::vector<Message>{{"error code 1407", "Error"}}));
}

class GameFiles : public GameFlowTest {};

// What a player sees of a game: the board, the record with its position, the colours.
struct GameSnapshot {
  BoardGrid grid;
  MoveList record;
  int human_colour;
  int engine_colour;
  // Compares field by field, the moves beyond the count included, so that leftovers in the record
  // show up as a difference. The status line and the thinking flag are not part of it; tests check
  // these on their own.
  bool operator==(const GameSnapshot& other) const {
    return grid.cells == other.grid.cells && grid.heights == other.grid.heights &&
           record.moves == other.record.moves && record.current == other.record.current &&
           record.count == other.record.count && human_colour == other.human_colour &&
           engine_colour == other.engine_colour;
  }
};

// Copies the values, so a snapshot taken earlier keeps the old game when the state changes.
GameSnapshot snapshot(const GameState& state) {
  return {state.grid, state.record, state.human_colour, state.engine_colour};
}

class GameFilesInPlay : public GameFlowTest {
 protected:
  // A game of four moves, stepped back once: red is to move, and Forward has a move to replay.
  void SetUp() override {
    // The clicks and replies give the moves 3, 4, 3, 5. After one Back three stones are down while
    // the record still counts four, so a load that touches the position, the count or the later
    // moves is noticed.
    state.move_finder = scripted_finder({4, 5});
    start();
    clicks({3, 3});
    command(CMD_BACK);
    // Published last, because Back clears the status line. It gives the tests a known text that a
    // load without success must leave alone.
    status_publish(state.status, "Game saved!");
  }
};

TEST_F(GameFilesInPlay, CancelledLoadLeavesTheGameAsItWas) {
  const GameSnapshot before = snapshot(state);
  // With no open path set the dialog counts as cancelled. That is no error, so there is no box
  // either.
  command(CMD_LOAD_GAME);
  EXPECT_EQ(snapshot(state), before);
  EXPECT_EQ(status_read(state.status), "Game saved!");
  EXPECT_TRUE(platform.messages.empty());
}

struct RefusedLoad {
  const char* name;
  std::function<void()> make;  // makes "game.vx"
  const char* reason;
};

// Each kind of bad file is run twice: the bool says whether it is dropped on the window or chosen
// in the dialog. Both ways must give the same box.
class RefusedLoads : public GameFilesInPlay,
                     public testing::WithParamInterface<std::tuple<RefusedLoad, bool>> {};

// Refused in a box naming the file; the game goes on exactly where it was.
TEST_P(RefusedLoads, ShowTheReasonAndKeepTheGame) {
  const auto& [load, dropped] = GetParam();
  load.make();
  // Taken after the file is made and before the load, so that it holds the game in play.
  const GameSnapshot before = snapshot(state);
  if (dropped) {
    file_dropped(state, platform, "game.vx");
  } else {
    platform.open_path = "game.vx";
    command(CMD_LOAD_GAME);
  }
  EXPECT_EQ(platform.messages,
            (std::vector<Message>{
                {std::string("Brantic could not load the game from\ngame.vx\n") + load.reason,
                 "Error !"}}));
  EXPECT_EQ(snapshot(state), before);
  EXPECT_EQ(status_read(state.status), "Game saved!");
  // The fourth move is still there to be replayed: Forward leads to 3, 4, 3, 5 as if no load had
  // been tried.
  command(CMD_FORWARD);
  EXPECT_EQ(state.grid.cells, grid_after({3, 4, 3, 5}).cells);
}

// The files refused on every system, and a pipe where the system has them.
std::vector<RefusedLoad> refused_loads() {
  std::vector<RefusedLoad> loads = {
      RefusedLoad{"missing", [] {}, "The file does not exist."},
      RefusedLoad{"folder", [] { std::filesystem::create_directory("game.vx"); },
                  "It is a folder."},
      RefusedLoad{"empty", [] { std::ofstream("game.vx"); }, "It holds no numbers."},
      RefusedLoad{"binary",
                  [] {
                    // The length is given because the text holds a zero byte, at which it would
                    // otherwise end after five bytes. The literal is split because the E that
                    // follows would be read as one more hex digit of \x7f.
                    std::ofstream("game.vx") << std::string(
                        "\x7f"
                        "ELF\x02\0\xff",
                        7);
                  },
                  "It holds text that is not a number."},
      RefusedLoad{"not_a_column", [] { std::ofstream("game.vx") << "2 2 7"; },
                  "It holds 7, which is not a column."}};
#ifndef _WIN32
  // Opening a pipe that has no writer blocks the reader, so the kind of file must be found out
  // before it is opened, or this test would hang. The assertion leaves only the lambda when it
  // fails, not the test.
  loads.push_back(
      {"pipe", [] { ASSERT_EQ(::mkfifo("game.vx", 0600), 0); }, "It is not a regular file."});
#endif
  return loads;
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedLoads,
                         testing::Combine(testing::ValuesIn(refused_loads()), testing::Bool()),
                         [](const auto& info) {
                           // The drop or the dialog goes into the name, since each file appears
                           // once for both and the names would otherwise be equal.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_dropped" : "_loaded");
                         });

TEST_F(GameFiles, ThreeMovesAfterNewGame) {
  std::ofstream("three.vx") << "3 3 4";
  start();
  platform.open_path = "three.vx";
  command(CMD_LOAD_GAME);
  EXPECT_EQ(state.record.count, 3);
  EXPECT_EQ(state.record.moves[3], -1);
  // The stones take turns starting with yellow, so 3, 3, 4 puts yellow at the bottom of column 3,
  // red on top of it and yellow in column 4. After an odd number of moves the human holds red.
  for (int i = 0; i < 3; ++i) command(CMD_FORWARD);
  EXPECT_EQ(cell(3, 0), 1);
  EXPECT_EQ(cell(3, 1), -1);
  EXPECT_EQ(cell(4, 0), 1);
  EXPECT_EQ(state.human_colour, -1);
}

TEST_F(GameFiles, SaveDialogNameIsUsedAsTypedAndCancelWritesNothing) {
  start();
  command(CMD_SAVE_GAME);
  // No save path is set yet, which counts as a cancelled dialog. The empty directory also shows
  // that start() itself leaves no file behind.
  EXPECT_TRUE(std::filesystem::is_empty("."));
  platform.save_path = "no extension";
  command(CMD_SAVE_GAME);
  EXPECT_TRUE(std::filesystem::exists("no extension"));
  // Exactly one entry means that no extension was added and that no helper file was left next to
  // the saved game.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(GameFiles, FailedSaveDoesNotClaimSuccess) {
  start();
  platform.save_path = "missing folder/game.vx";
  // Nothing was saved before, so this checks only that the claim is not made. FailedSaves covers
  // the case where an older claim has to go.
  command(CMD_SAVE_GAME);
  EXPECT_EQ(status_read(state.status), "");
}

// The path typed in the save dialog and the whole text of the box that must follow.
struct FailedSave {
  const char* name;
  const char* path;
  std::string message;
};

class FailedSaves : public GameFlowTest, public testing::WithParamInterface<FailedSave> {};

// After a successful save, a failed one says so and takes back the claim on the status line.
TEST_P(FailedSaves, ShowAnErrorBoxNamingTheFileAndTheCause) {
  // All the obstacles are set up for every row, whichever path it uses. That way the checks at the
  // end also show that a failed save to one place leaves the others untouched.
  std::ofstream("locked.vx") << "old";
  std::filesystem::permissions("locked.vx", std::filesystem::perms::owner_read);
  std::filesystem::create_directory("locked folder");
  std::filesystem::permissions(
      "locked folder", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  start();
  clicks({3});
  platform.save_path = "saved.vx";
  // This save has to succeed, because the next one must then remove "Game saved!" from the status
  // line and not merely leave an empty line empty.
  command(CMD_SAVE_GAME);
  ASSERT_EQ(status_read(state.status), "Game saved!");
  platform.save_path = GetParam().path;
  command(CMD_SAVE_GAME);
  EXPECT_EQ(status_read(state.status), "");
  EXPECT_EQ(platform.messages, (std::vector<Message>{{GetParam().message, "Error !"}}));
  // The permissions are opened again so that the directory can be emptied once the test is over.
  std::filesystem::permissions("locked.vx", std::filesystem::perms::owner_all);
  std::filesystem::permissions("locked folder", std::filesystem::perms::owner_all);
  EXPECT_EQ(file_text("locked.vx"), "old");
  EXPECT_TRUE(std::filesystem::is_empty("locked folder"));
}

// Every refusal says why.
std::vector<FailedSave> failed_saves() {
  // The locked folder is used in two ways: as the target itself it is refused for being a folder,
  // while a file inside it is refused because nothing can be added there.
  std::vector<FailedSave> saves = {
      FailedSave{"missing_folder", "missing folder/game.vx",
                 "Brantic could not save the game to\nmissing folder/game.vx\n"
                 "The folder does not exist."},
      FailedSave{"folder", ".", "Brantic could not save the game to\n.\nIt is a folder."},
      FailedSave{"folder_of_that_name", "locked folder",
                 "Brantic could not save the game to\nlocked folder\nIt is a folder."},
      FailedSave{"read_only", "locked.vx",
                 "Brantic could not save the game to\nlocked.vx\nThe file is read-only."}};
#ifndef _WIN32
  // Windows keeps no one from making files in a folder marked read-only.
  saves.push_back({"new_file_in_a_read_only_folder", "locked folder/game.vx",
                   "Brantic could not save the game to\nlocked folder/game.vx\n"
                   "The folder is read-only."});
#endif
  return saves;
}

INSTANTIATE_TEST_SUITE_P(Targets, FailedSaves, testing::ValuesIn(failed_saves()),
                         [](const auto& info) { return std::string(info.param.name); });

// No move of the earlier game survives: the entries after the file's numbers are -1.
TEST_F(GameFiles, DroppedGameReplacesTheWholeRecord) {
  std::ofstream("game.vx") << "6 5 4 3";
  state.move_finder = scripted_finder({1, 1, 1});
  start();
  clicks({0, 0, 0, 0});
  // Makes sure that the old game really is longer than the file. It ended on move 7 with the
  // human's fourth stone in column 0, and this entry lies beyond the file's four numbers.
  ASSERT_EQ(state.record.moves[6], 0);
  file_dropped(state, platform, "game.vx");
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(state.record.count, 4);
  std::array<int, CELLS> expected;
  expected.fill(-1);
  // The temporary vector lives until the end of this statement, so its iterator is valid for the
  // whole copy.
  std::copy_n(std::vector<int>{6, 5, 4, 3}.begin(), 4, expected.begin());
  EXPECT_EQ(state.record.moves, expected);
  // Seven steps, as many as the old game had, so that an old move left behind entry 3 would be
  // replayed and spoil the grid.
  for (int i = 0; i < 7; ++i) command(CMD_FORWARD);
  EXPECT_EQ(state.grid.cells, grid_after({6, 5, 4, 3}).cells);
}

// A record that ends exactly on a finished position, with the text the status line shows when that
// position is reached.
struct FinishedRecord {
  const char* name;
  std::vector<int> moves;
  const char* status;
};

class FinishedRecords : public GameFlowTest, public testing::WithParamInterface<FinishedRecord> {};

// Stepped onto four in a line or a full board, the game is over: only the record steps go on.
TEST_P(FinishedRecords, PlayAndClicksDoNothingThereAndBackStillWorks) {
  std::ofstream game("game.vx");
  for (int column : GetParam().moves) game << column << ' ';
  // The stream is still in scope when the game is dropped, so it must be closed here for the
  // numbers to be on disk.
  game.close();
  start();
  file_dropped(state, platform, "game.vx");
  for (std::size_t i = 0; i < GetParam().moves.size(); ++i) command(CMD_FORWARD);
  EXPECT_EQ(status_read(state.status), GetParam().status);
  const GameSnapshot finished = snapshot(state);
  command(CMD_PLAY);
  // Column 2 still has room in the two line positions, so there it is the end of the game and not
  // a full column that refuses the stone. The click is tried with one player and with two.
  clicks({2});
  command(CMD_TWO_PLAYERS);
  clicks({2});
  command(CMD_TWO_PLAYERS);
  EXPECT_EQ(snapshot(state), finished);
  EXPECT_EQ(platform.workers_started, 0);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(status_read(state.status), GetParam().status);

  // One step back and the game is open again: the text goes away, and Play starts the first worker
  // of this test.
  command(CMD_BACK);
  EXPECT_EQ(status_read(state.status), "");
  EXPECT_EQ(state.record.current, static_cast<int>(GetParam().moves.size()) - 1);
  command(CMD_PLAY);
  EXPECT_EQ(platform.workers_started, 1);
}

// Yellow's line lies in the bottom row, in columns 3 to 6, with red's stones in the second row.
// Red's line stands in column 1 and is completed by move 8.
INSTANTIATE_TEST_SUITE_P(
    Records, FinishedRecords,
    testing::Values(
        FinishedRecord{"yellow_line", {3, 3, 4, 4, 5, 5, 6}, "Yellow has four in a line."},
        FinishedRecord{"red_line", {0, 1, 0, 1, 0, 1, 2, 1}, "Red has four in a line."},
        FinishedRecord{"full_board", DRAW_SEQUENCE, "The board is full."}),
    [](const auto& info) { return std::string(info.param.name); });

// A record that goes on beyond a point no legal game could pass.
struct RecordStop {
  const char* name;
  const char* file;
  int reachable;       // moves on the board where Forward stops
  const char* status;  // what the status line says when Forward is pressed there
};

class RecordStops : public GameFlowTest, public testing::WithParamInterface<RecordStop> {};

// Forward never puts a stone past a finished position or into a full column; it says why it
// stopped where the board does not, Back still works and the record stays whole.
TEST_P(RecordStops, ForwardStopsAndSaysWhy) {
  std::ofstream("game.vx") << GetParam().file;
  start();
  file_dropped(state, platform, "game.vx");
  const MoveList loaded = state.record;
  // 42 presses, as many as a full board has moves and far more than any row can take. The surplus
  // ones must neither move the position nor lose the explanation.
  for (int i = 0; i < CELLS; ++i) command(CMD_FORWARD);
  EXPECT_EQ(state.record.current, GetParam().reachable);
  EXPECT_EQ(stones(), GetParam().reachable);
  EXPECT_EQ(status_read(state.status), GetParam().status);
  EXPECT_EQ(state.record.moves, loaded.moves);
  EXPECT_EQ(state.record.count, loaded.count);
  command(CMD_BACK);
  // Back and Forward once across the stopping point show that the refused presses left no trace in
  // the position.
  EXPECT_EQ(stones(), GetParam().reachable - 1);
  command(CMD_FORWARD);
  EXPECT_EQ(stones(), GetParam().reachable);
}

// Home goes to the start of the record, End as far as Forward goes, and says why it stopped.
TEST_P(RecordStops, HomeAndEndGoAsFarAsBackAndForward) {
  std::ofstream("game.vx") << GetParam().file;
  start();
  file_dropped(state, platform, "game.vx");
  // Starts one move into the record, so that End has to go on from the middle and does not just
  // replay from an empty board.
  command(CMD_FORWARD);
  command(CMD_END);
  EXPECT_EQ(state.record.current, GetParam().reachable);
  EXPECT_EQ(stones(), GetParam().reachable);
  EXPECT_EQ(status_read(state.status), GetParam().status);
  // An even number of stones means yellow is to move, so 6 and 8 give the human 1 and 7 gives -1.
  EXPECT_EQ(state.human_colour, GetParam().reachable % 2 == 0 ? 1 : -1);
  EXPECT_EQ(state.engine_colour, -state.human_colour);
  command(CMD_HOME);
  EXPECT_EQ(state.record.current, 0);
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(status_read(state.status), "");
  EXPECT_EQ(state.human_colour, 1);
  EXPECT_EQ(state.engine_colour, -1);
  // Home at the start is no step and must not flip the colours or the position.
  command(CMD_HOME);
  EXPECT_EQ(state.record.current, 0);
  command(CMD_FORWARD);
  EXPECT_EQ(stones(), 1);
}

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
  EXPECT_EQ(state.human_colour, 1);
  // The two workers are those that found 4 and 5. After End it is yellow's turn, the human's, and
  // no third one may start.
  EXPECT_EQ(platform.workers_started, 2);
}

// The first two records contain a line before their end: yellow's fourth in column 0 comes with
// move 7, red's in column 1 with move 8. In the other two the seventh stone does not fit on six.
// The message counts columns from 1, so column 0 is called 1 and column 6 is called 7.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordStops,
    testing::Values(RecordStop{"past_four_in_a_line", "0 1 0 1 0 1 0 1 2 3 4 5 6 -1", 7,
                               "Yellow has four in a line."},
                    RecordStop{"past_a_red_line", "0 1 0 1 0 1 2 1 3 3", 8,
                               "Red has four in a line."},
                    RecordStop{"into_a_full_first_column", "0 0 0 0 0 0 0 2 -1", 6,
                               "The record's next move does not fit: column 1 is full."},
                    RecordStop{"into_a_full_last_column", "6 6 6 6 6 6 6", 6,
                               "The record's next move does not fit: column 7 is full."}),
    [](const auto& info) { return std::string(info.param.name); });

// The third way is a file dropped while a message box of another command is still open.
enum class Arrival { dialog, drop, drop_under_a_box };

class ArrivingGames : public GameFlowTest, public testing::WithParamInterface<Arrival> {};

// However a game arrives, the player is told it is there to be stepped through.
TEST_P(ArrivingGames, SayHowToStepThroughThem) {
  std::ofstream("game.vx") << "3 3 4";
  start();
  switch (GetParam()) {
    case Arrival::dialog:
      platform.open_path = "game.vx";
      command(CMD_LOAD_GAME);
      break;
    case Arrival::drop:
      file_dropped(state, platform, "game.vx");
      break;
    case Arrival::drop_under_a_box:
      // A help page that cannot be opened brings up a box, and the fake runs the callback while it
      // is shown. The game therefore arrives in the middle of the Help command, and what Help
      // still does afterwards must not wipe the status text.
      platform.document_opening = {DocumentResult::not_found, 2};
      platform.during_message_box = [&] { file_dropped(state, platform, "game.vx"); };
      command(CMD_HELP);
      break;
  }
  EXPECT_EQ(state.record.count, 3);
  EXPECT_EQ(status_read(state.status), "Game loaded, use the arrow keys to move through it.");
}

INSTANTIATE_TEST_SUITE_P(Ways, ArrivingGames,
                         testing::Values(Arrival::dialog, Arrival::drop, Arrival::drop_under_a_box),
                         [](const auto& info) {
                           switch (info.param) {
                             case Arrival::dialog:
                               return std::string("dialog");
                             case Arrival::drop:
                               return std::string("drop");
                             // The last value goes through default so that each path returns a
                             // string. A new Arrival needs its own case, or it would get the same
                             // name as this one.
                             default:
                               return std::string("drop_under_a_box");
                           }
                         });

// Each row spoils the place where the settings go and gives the cause expected in the box. The
// function runs inside the test, once the folder "data" exists.
struct UnwritableSettings {
  const char* name;
  std::function<void()> make;  // spoils "data/vx.ini"
  const char* after_path;      // what the message says after the file's path
};

class UnwritableSettingsFiles : public GameFlowTest,
                                public testing::WithParamInterface<UnwritableSettings> {};

// Said in a box while the window is still there; the file stays as it was.
TEST_P(UnwritableSettingsFiles, AreNamedInABoxBeforeTheWindowGoes) {
  std::filesystem::create_directory("data");
  GetParam().make();
  state.folders.data = "data";
  start();
  // Gives the window something new to save: the "read_only" file says level 1, and the level is
  // now 2.
  command(CMD_EXPERT);
  int quits_under_the_box = -1;
  // Reads the quit count at the moment the box is shown. A 0 means the window had not gone yet;
  // the starting -1 would remain if no box came up at all.
  platform.during_message_box = [&] { quits_under_the_box = platform.quits; };
  close_window();
  const std::string message = "Brantic could not save the settings to\n" +
                              path_in_folder("data", SETTINGS_FILE_NAME) + GetParam().after_path;
  EXPECT_EQ(platform.messages, (std::vector<Message>{{message, "Error !"}}));
  EXPECT_EQ(quits_under_the_box, 0);
  // Failing to save does not keep the window open: after the box it goes as usual.
  EXPECT_EQ(platform.quits, 1);
}

std::vector<UnwritableSettings> unwritable_settings() {
  std::vector<UnwritableSettings> cases = {
      UnwritableSettings{"folder_in_its_place",
                         [] { std::filesystem::create_directory("data/vx.ini"); },
                         "\nIt is a folder."},
      UnwritableSettings{"read_only",
                         [] {
                           // The stream is a temporary and closes at the end of this statement, so
                           // the text is on disk before the write permission is taken away.
                           std::ofstream("data/vx.ini") << "1 1 0";
                           std::filesystem::permissions("data/vx.ini",
                                                        std::filesystem::perms::owner_read);
                         },
                         "\nThe file is read-only."},
      UnwritableSettings{"folder_gone", [] { std::filesystem::remove("data"); },
                         "\nThe folder does not exist."}};
#ifndef _WIN32
  // Only reading and looking up names are left to the owner. The folder holds no vx.ini yet, so
  // saving would have to create one, and that needs the right to write.
  cases.push_back({"read_only_folder",
                   [] {
                     std::filesystem::permissions("data", std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_exec);
                   },
                   "\nThe folder is read-only."});
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, UnwritableSettingsFiles, testing::ValuesIn(unwritable_settings()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, WrittenSettingsSayNothing) {
  start();
  close_window();
  // The counterpart to the cases above: a box is for failures, and a normal close shows none.
  EXPECT_TRUE(platform.messages.empty());
}

// Values the program cannot hold go back as they were.
TEST_F(Startup, SettingsBeyondIntAreWrittenBackUnchanged) {
  // Too large for a 32-bit int, whose limit is 2147483647. A value cut down to that limit or
  // replaced by a default would show in the text, so the number must survive in some form other
  // than an int.
  std::ofstream("vx.ini") << "999999999999 1 0";
  start();
  close_window();
  EXPECT_EQ(file_text("vx.ini"), "999999999999 1 0");
}

}  // namespace
}  // namespace brantic::core
