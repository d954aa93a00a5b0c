// Start-up and the settings: what the window reads at creation and writes when it closes.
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

class Startup : public GameFlowTest {};

// With no vx.ini in the directory the values come from the program's defaults: level 1 brings a
// time limit of 8, and evaluation 0 is the smart one. Closing writes them in the order level,
// spare option, evaluation.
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
  state.folders.data = "data";
  start();
  EXPECT_EQ(state.settings.Level, 2);
  // The evaluation goes from 1 to 2, so the text read back proves that a write reached the folder
  // and is not just the old content.
  command(CMD_EVAL_DUMB);
  close_window();
  EXPECT_EQ(file_text("data/vx.ini"), "2 1 2");
  EXPECT_FALSE(std::filesystem::exists("vx.ini"));
}

TEST_F(Startup, ReadOnlySettingsFileIsLeftAsItIs) {
  std::ofstream("vx.ini") << "3 1 0";
  std::filesystem::permissions("vx.ini", std::filesystem::perms::owner_read);
  start();
  // The level in memory becomes 2 while the file says 3. Without this change a write would put
  // back the same text and go unnoticed.
  command(CMD_EXPERT);
  close_window();
  std::filesystem::permissions("vx.ini", std::filesystem::perms::owner_all);
  EXPECT_EQ(file_text("vx.ini"), "3 1 0");
}

TEST_F(Startup, QuitLeavesTheSettingsFileAlone) {
  std::ofstream("vx.ini") << "2 1 1";
  start();
  command(CMD_EVAL_DUMB);
  // Quit, unlike the close button, saves nothing: had it saved, the evaluation chosen just above
  // would have turned the file into "2 1 2".
  command(CMD_QUIT);
  EXPECT_EQ(platform.quits, 1);
  EXPECT_EQ(file_text("vx.ini"), "2 1 1");
}

// One vx.ini and what follows from it. A number out of range yields no command, so the list of
// posted commands can be empty.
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
  // Not start(), because settle() would work off the posted commands before the test could read
  // their order: New Game, then the level, then the evaluation.
  window_created(state, platform);
  std::vector<int> expected = {CMD_NEW_GAME};
  expected.insert(expected.end(), GetParam().posted.begin(), GetParam().posted.end());
  EXPECT_EQ(std::vector<int>(platform.posted.begin(), platform.posted.end()), expected);
  settle(state, platform);
  // The sum rules out a mark on an item that is not listed; the loop below then shows that each
  // listed item has its own.
  EXPECT_EQ(checked_count(platform, LEVEL_COMMANDS) + checked_count(platform, EVALUATION_COMMANDS),
            static_cast<int>(GetParam().posted.size()));
  for (int command : GetParam().posted) EXPECT_TRUE(platform.checks[command]);
  EXPECT_EQ(state.time_limit, GetParam().time_limit);
  EXPECT_EQ(state.search_win, GetParam().search_win);
  close_window();
  // Numbers out of range are written back as they were read: "9 1 0" stays "9 1 0" although no
  // level command was posted for the 9.
  EXPECT_EQ(file_text("vx.ini"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoredSettingsTest,
    testing::Values(
        StoredSettings{"search_win_dumb", "6 1 2", {CMD_SEARCH_WIN, CMD_EVAL_DUMB}, 86000000, 1},
        StoredSettings{"level_nine", "9 1 0", {CMD_EVAL_SMART}, 10, 0},
        StoredSettings{"beginner_bad_evaluation", "0 0 5", {CMD_BEGINNER}, 0, 0},
        StoredSettings{"negative", "-1 1 -1", {}, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The damage is done by a function because the table is built when the tests are registered,
// before a test has its own directory.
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
  command(CMD_EXPERT);
  // The -1 tells a box that never opened from one that opened before the quit, which gives 0.
  int quits_under_the_box = -1;
  platform.during_message_box = [&] { quits_under_the_box = platform.quits; };
  close_window();
  const std::string message = "Brantic could not save the settings to\n" +
                              path_in_folder("data", SETTINGS_FILE_NAME) + GetParam().after_path;
  EXPECT_EQ(platform.messages, (std::vector<Message>{{message, "Error !"}}));
  EXPECT_EQ(quits_under_the_box, 0);
  EXPECT_EQ(platform.quits, 1);
}

// A function and not a list inside the macro below, since preprocessor conditionals have no
// defined meaning within macro arguments.
std::vector<UnwritableSettings> unwritable_settings() {
  std::vector<UnwritableSettings> cases = {
      UnwritableSettings{"folder_in_its_place",
                         [] { std::filesystem::create_directory("data/vx.ini"); },
                         "\nIt is a folder."},
      UnwritableSettings{"read_only",
                         [] {
                           std::ofstream("data/vx.ini") << "1 1 0";
                           std::filesystem::permissions("data/vx.ini",
                                                        std::filesystem::perms::owner_read);
                         },
                         "\nThe file is read-only."},
      UnwritableSettings{"folder_gone", [] { std::filesystem::remove("data"); },
                         "\nThe folder does not exist."}};
#ifndef _WIN32
  // The folder keeps its execute bit so that names in it can still be looked up; what fails is
  // making the file.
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
  EXPECT_TRUE(platform.messages.empty());
}

// Values the program cannot hold go back as they were.
TEST_F(Startup, SettingsBeyondIntAreWrittenBackUnchanged) {
  // The first number is above 2147483647, the largest 32-bit int, so an int could not carry it
  // from the reading to the writing.
  std::ofstream("vx.ini") << "999999999999 1 0";
  start();
  close_window();
  EXPECT_EQ(file_text("vx.ini"), "999999999999 1 0");
}

}  // namespace
}  // namespace brantic::core
