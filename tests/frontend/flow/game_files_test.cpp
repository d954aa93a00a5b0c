// Saving, loading and dropping game files in a game, and a record stepped onto its end.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data_folder.h"
#include "frontend/actions/help_links.h"
#include "frontend/files/box_lines.h"
#include "frontend/files/settings_file.h"
#include "tests/frontend/game_flow_fixture.h"
#include "tests/frontend/test_games.h"

namespace brantic::core {
namespace {

// Writes small game files into the test's directory, loads, drops or saves them as a player would,
// and checks the game afterwards. A file chosen in a dialog goes through the fake platform's
// open_path or save_path and a menu command, while a dropped one goes straight to file_dropped.
// Loading fills the record but leaves the board empty, so the tests step with Forward to see the
// stones. Failures are read from platform.messages and the status line, and a snapshot taken
// before an action shows whether the game was left alone.
class GameFiles : public GameFlowTest {};

// What a player sees of a game: the board, the record with its position, the side to move.
struct GameSnapshot {
  BoardGrid grid;
  MoveList record;
  int side_to_move;
  bool operator==(const GameSnapshot& other) const {
    return grid.cells == other.grid.cells && grid.heights == other.grid.heights &&
           record.moves == other.record.moves && record.current == other.record.current &&
           record.count == other.record.count && side_to_move == other.side_to_move;
  }
};

GameSnapshot snapshot(const GameState& state) {
  return {state.grid, state.record, state.side_to_move};
}

class GameFilesInPlay : public GameFlowTest {
 protected:
  // A game of four moves, stepped back once: red is to move, and Forward has a move to replay.
  void SetUp() override {
    // The replies make the game 3, 4, 3, 5, and Back takes the last 5 off the board while it stays
    // in the record. The status text is published last, because Back can clear the line; tests
    // look for it to see that the line was left alone.
    state.move_finder = scripted_finder({4, 5});
    start();
    clicks({3, 3});
    command(CMD_BACK);
    status_publish(state.status, "Game saved!");
  }
};

// With no open_path set the Open dialog counts as cancelled, which is no error and opens no box.
TEST_F(GameFilesInPlay, CancelledLoadLeavesTheGameAsItWas) {
  const GameSnapshot before = snapshot(state);
  command(CMD_LOAD_GAME);
  EXPECT_EQ(snapshot(state), before);
  EXPECT_EQ(status_read(state.status), "Game saved!");
  EXPECT_TRUE(platform.messages.empty());
}

struct RefusedLoad {
  const char* name;
  // Called in the test body, because the table itself is built at registration, before the test
  // has its directory.
  std::function<void()> make;  // makes "game.vx"
  const char* reason;
};

// Each case runs twice from the position GameFilesInPlay sets up, the bool choosing between the
// Open dialog and a drop.
class RefusedLoads : public GameFilesInPlay,
                     public testing::WithParamInterface<std::tuple<RefusedLoad, bool>> {};

// Refused in a box naming the file; the game goes on exactly where it was.
TEST_P(RefusedLoads, ShowTheReasonAndKeepTheGame) {
  const auto& [load, dropped] = GetParam();
  load.make();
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
  // The undone move is still in the record: Forward turns 3, 4, 3 into 3, 4, 3, 5.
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
                    std::ofstream("game.vx") << std::string(
                        "\x7f"
                        "ELF\x02\0\xff",
                        7);
                  },
                  "It holds text that is not a number."},
      RefusedLoad{"not_a_column", [] { std::ofstream("game.vx") << "2 2 7"; },
                  "It holds 7; a game file numbers the columns 0 to 6."}};
#ifndef _WIN32
  loads.push_back(
      {"pipe", [] { ASSERT_EQ(::mkfifo("game.vx", 0600), 0); }, "It is not a regular file."});
#endif
  return loads;
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedLoads,
                         testing::Combine(testing::ValuesIn(refused_loads()), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_dropped" : "_loaded");
                         });

// A path far wider than a screen is named in lines that a box keeps narrow, whole.
TEST_F(GameFilesInPlay, ALongPathIsNamedInShortLines) {
  const std::string path = std::string(120, 'd') + "/" + std::string(120, 'e') + "/game.vx";
  file_dropped(state, platform, path);
  ASSERT_EQ(platform.messages.size(), 1u);
  std::vector<std::string> lines;
  std::istringstream text(platform.messages[0].text);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "Brantic could not load the game from");
  EXPECT_EQ(lines.back(), "The file does not exist.");
  std::string named;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), static_cast<std::size_t>(BOX_LINE_LENGTH)) << lines[i];
    named += lines[i];
  }
  EXPECT_EQ(named, path);
}

TEST_F(GameFiles, ThreeMovesAfterNewGame) {
  std::ofstream("three.vx") << "3 3 4";
  start();
  platform.open_path = "three.vx";
  command(CMD_LOAD_GAME);
  EXPECT_EQ(state.record.count, 3);
  EXPECT_EQ(state.record.moves[3], -1);
  for (int i = 0; i < 3; ++i) command(CMD_FORWARD);
  EXPECT_EQ(cell(3, 0), 1);
  EXPECT_EQ(cell(3, 1), -1);
  EXPECT_EQ(cell(4, 0), 1);
  EXPECT_EQ(state.side_to_move, -1);
}

TEST_F(GameFiles, SaveDialogNameIsUsedAsTypedAndCancelWritesNothing) {
  start();
  command(CMD_SAVE_GAME);
  EXPECT_TRUE(std::filesystem::is_empty("."));
  platform.save_path = "no extension";
  command(CMD_SAVE_GAME);
  EXPECT_TRUE(std::filesystem::exists("no extension"));
  // A single entry means that no second file, such as one with an extension added, was written.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(GameFiles, FailedSaveDoesNotClaimSuccess) {
  start();
  platform.save_path = "missing folder/game.vx";
  command(CMD_SAVE_GAME);
  EXPECT_EQ(status_read(state.status), "");
}

struct FailedSave {
  const char* name;
  const char* path;
  std::string message;
};

class FailedSaves : public GameFlowTest, public testing::WithParamInterface<FailedSave> {};

// After a successful save, a failed one says so and takes back the claim on the status line.
TEST_P(FailedSaves, ShowAnErrorBoxNamingTheFileAndTheCause) {
  std::ofstream("locked.vx") << "old";
  std::filesystem::permissions("locked.vx", std::filesystem::perms::owner_read);
  std::filesystem::create_directory("locked folder");
  std::filesystem::permissions(
      "locked folder", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  start();
  clicks({3});
  platform.save_path = "saved.vx";
  command(CMD_SAVE_GAME);
  ASSERT_EQ(status_read(state.status), "Game saved!");
  platform.save_path = GetParam().path;
  command(CMD_SAVE_GAME);
  EXPECT_EQ(status_read(state.status), "");
  EXPECT_EQ(platform.messages, (std::vector<Message>{{GetParam().message, "Error !"}}));
  std::filesystem::permissions("locked.vx", std::filesystem::perms::owner_all);
  std::filesystem::permissions("locked folder", std::filesystem::perms::owner_all);
  // The old text shows that the refused save did not truncate the file before it failed.
  EXPECT_EQ(file_text("locked.vx"), "old");
  EXPECT_TRUE(std::filesystem::is_empty("locked folder"));
}

// Every refusal says why.
std::vector<FailedSave> failed_saves() {
  // Only one cause is reported: "locked folder" is read-only too, but as a target it is refused
  // for being a folder.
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

// Test names may hold only letters, digits and underscores, so each case has a name of its own
// beside a path such as "locked.vx".
INSTANTIATE_TEST_SUITE_P(Targets, FailedSaves, testing::ValuesIn(failed_saves()),
                         [](const auto& info) { return std::string(info.param.name); });

// No move of the earlier game survives: the entries after the file's numbers are -1.
TEST_F(GameFiles, DroppedGameReplacesTheWholeRecord) {
  std::ofstream("game.vx") << "6 5 4 3";
  state.move_finder = scripted_finder({1, 1, 1});
  start();
  // Three replies are enough: 0, 1, 0, 1, 0, 1, 0 gives yellow four in column 0 on the seventh
  // move. That puts an old entry at index 6, past the four moves of the file, where a partial
  // overwrite would leave it.
  clicks({0, 0, 0, 0});
  ASSERT_EQ(state.record.moves[6], 0);
  file_dropped(state, platform, "game.vx");
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(state.record.count, 4);
  std::array<int, CELLS> expected;
  expected.fill(-1);
  std::copy_n(std::vector<int>{6, 5, 4, 3}.begin(), 4, expected.begin());
  EXPECT_EQ(state.record.moves, expected);
  // These are three presses more than the record has moves, and the extra ones must change
  // nothing.
  for (int i = 0; i < 7; ++i) command(CMD_FORWARD);
  EXPECT_EQ(state.grid.cells, grid_after({6, 5, 4, 3}).cells);
}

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
  // Closed here so that the buffered text is in the file before the drop reads it.
  game.close();
  start();
  file_dropped(state, platform, "game.vx");
  for (std::size_t i = 0; i < GetParam().moves.size(); ++i) command(CMD_FORWARD);
  EXPECT_EQ(status_read(state.status), GetParam().status);
  const GameSnapshot finished = snapshot(state);
  // Play and a click are tried in a game against the engine, then a click with two players; the
  // second toggle restores the mode.
  command(CMD_PLAY);
  clicks({2});
  command(CMD_TWO_PLAYERS);
  clicks({2});
  command(CMD_TWO_PLAYERS);
  EXPECT_EQ(snapshot(state), finished);
  EXPECT_EQ(platform.workers_started, 0);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(status_read(state.status), GetParam().status);

  command(CMD_BACK);
  EXPECT_EQ(status_read(state.status), "");
  EXPECT_EQ(state.record.current, static_cast<int>(GetParam().moves.size()) - 1);
  // One move back the game is open again, so the command that did nothing before now starts the
  // engine.
  command(CMD_PLAY);
  EXPECT_EQ(platform.workers_started, 1);
}

// In yellow_line the seventh move completes 3, 4, 5, 6 on the bottom row. In red_line the eighth
// move is red's fourth stone in column 1, while yellow has three in column 0 and one in column 2.
INSTANTIATE_TEST_SUITE_P(
    Records, FinishedRecords,
    testing::Values(
        FinishedRecord{"yellow_line", {3, 3, 4, 4, 5, 5, 6}, "Yellow has four in a line."},
        FinishedRecord{"red_line", {0, 1, 0, 1, 0, 1, 2, 1}, "Red has four in a line."},
        FinishedRecord{"full_board", DRAW_SEQUENCE, "The board is full."}),
    [](const auto& info) { return std::string(info.param.name); });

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
  // CELLS presses are more than any of these records needs, so the last ones are made at the stop
  // and leave its message on the status line.
  for (int i = 0; i < CELLS; ++i) command(CMD_FORWARD);
  EXPECT_EQ(state.record.current, GetParam().reachable);
  EXPECT_EQ(stones(), GetParam().reachable);
  EXPECT_EQ(status_read(state.status), GetParam().status);
  EXPECT_EQ(state.record.moves, loaded.moves);
  EXPECT_EQ(state.record.count, loaded.count);
  command(CMD_BACK);
  EXPECT_EQ(stones(), GetParam().reachable - 1);
  command(CMD_FORWARD);
  EXPECT_EQ(stones(), GetParam().reachable);
}

// Home goes to the start of the record, End as far as Forward goes, and says why it stopped.
TEST_P(RecordStops, HomeAndEndGoAsFarAsBackAndForward) {
  std::ofstream("game.vx") << GetParam().file;
  start();
  file_dropped(state, platform, "game.vx");
  command(CMD_FORWARD);
  command(CMD_END);
  EXPECT_EQ(state.record.current, GetParam().reachable);
  EXPECT_EQ(stones(), GetParam().reachable);
  EXPECT_EQ(status_read(state.status), GetParam().status);
  EXPECT_EQ(state.side_to_move, GetParam().reachable % 2 == 0 ? 1 : -1);
  command(CMD_HOME);
  EXPECT_EQ(state.record.current, 0);
  EXPECT_EQ(stones(), 0);
  EXPECT_EQ(status_read(state.status), "");
  EXPECT_EQ(state.side_to_move, 1);
  command(CMD_HOME);
  EXPECT_EQ(state.record.current, 0);
  command(CMD_FORWARD);
  EXPECT_EQ(stones(), 1);
}

// Six stones fill column 0, so the seventh 0 stops the record at 6 and the 2 after it is not tried
// instead. The messages count columns from 1, the files from 0: 0 is "column 1" and 6 is "column
// 7". The first two records stop on the winning stone, the seventh or the eighth, with moves left
// over.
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
      // A help document that cannot be opened brings up a message box, and the fake platform runs
      // the function below while it is up. The drop thus arrives in the middle of CMD_HELP, and
      // its status text must still be there when the command returns.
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
                             default:
                               return std::string("drop_under_a_box");
                           }
                         });

}  // namespace
}  // namespace brantic::core
