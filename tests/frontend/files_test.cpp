/*
 * Exercises number reading, settings files, game files and file replacement, partly on strings and
 * partly on real files in a temporary folder. Loading is expected to be lenient here: numbers are
 * taken up to the first text that is not one, and whatever was not reached keeps its earlier
 * value. Relative names are used throughout, so the tests rely on the temporary folder being the
 * working directory. The replacement tests hand replace_file a writer of their own to watch the
 * names it tries or to make it fail, and they share one global list for this.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/files/game_file.h"
#include "frontend/files/number_reader.h"
#include "frontend/files/replace_file.h"
#include "frontend/files/settings_file.h"
#include "tests/frontend/temp_directory.h"

namespace brantic::core {
namespace {

// Returns the raw bytes, or an empty string if the file cannot be opened.
std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file is closed when the statement ends, so a load that follows sees the complete text.
void write_text(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Gives bare names without the folder, so a result can be compared with a plain set of literals.
std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

struct NumberCase {
  const char* name;
  const char* text;
  // Empty where the text has no number to offer, such as a lone sign or a sign followed by a
  // blank.
  std::optional<int> expected;
};

class ReadInt : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadInt, ReadsLikeTheIntegerConversion) {
  std::istringstream in(GetParam().text);
  EXPECT_EQ(read_int(in), GetParam().expected);
}

// The cases follow the base detection of C: 0x for hexadecimal, a leading 0 for octal, otherwise
// decimal. "-0x10" is -16, as the sign comes before the prefix. Values out of range are clamped,
// not refused: "-99999999999" gives INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadInt,
    testing::Values(
        NumberCase{"decimal", "12", 12}, NumberCase{"white_space", " \n\t-3 ", -3},
        NumberCase{"plus", "+7", 7}, NumberCase{"hex", "0x1A", 26},
        NumberCase{"hex_capital", "0X1a", 26}, NumberCase{"octal", "010", 8},
        NumberCase{"octal_stops_at_nine", "09", 0}, NumberCase{"zero", "0", 0},
        NumberCase{"negative_hex", "-0x10", -16}, NumberCase{"too_big", "99999999999", INT_MAX},
        NumberCase{"too_small", "-99999999999", INT_MIN},
        NumberCase{"largest", "2147483647", INT_MAX},
        NumberCase{"smallest", "-2147483648", INT_MIN}, NumberCase{"letters", "abc", std::nullopt},
        NumberCase{"nothing", "", std::nullopt}, NumberCase{"lone_sign", "-", std::nullopt},
        NumberCase{"sign_then_blank", "- 1", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct SettingsCase {
  const char* name;
  const char* text;
  Settings expected;
};

class SettingsFile : public testing::TestWithParam<SettingsCase> {
 protected:
  TempDirectory directory_;
};

TEST_P(SettingsFile, ReadsValuesUpToTheFirstNonNumber) {
  write_text(SETTINGS_FILE_NAME, GetParam().text);
  // Starts from the defaults 1, 1, 0, which the cases with too few numbers expect to find again.
  Settings settings;
  EXPECT_TRUE(load_settings(SETTINGS_FILE_NAME, settings));
  EXPECT_EQ(settings.Level, GetParam().expected.Level);
  EXPECT_EQ(settings.spare_option, GetParam().expected.spare_option);
  EXPECT_EQ(settings.Evaluation, GetParam().expected.Evaluation);
}

// In "00 02" the leading zeros mean octal, which makes no difference for such small digits.
// "level=3" fails at its first letter, so the 3 is not found and all the defaults stay.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsFile,
                         testing::Values(SettingsCase{"search_win_dumb", "6 1 2", {6, 1, 2}},
                                         SettingsCase{"level_out_of_range", "9 1 0", {9, 1, 0}},
                                         SettingsCase{
                                             "any_white_space", "\n2\t0\r\n1\n", {2, 0, 1}},
                                         SettingsCase{"hex_and_octal", "0x3 00 02", {3, 0, 2}},
                                         SettingsCase{"ends_early", "4", {4, 1, 0}},
                                         SettingsCase{"text_in_the_middle", "5 x 2", {5, 1, 0}},
                                         SettingsCase{"only_text", "level=3", {1, 1, 0}},
                                         SettingsCase{"empty", "", {1, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

class Files : public testing::Test {
 protected:
  TempDirectory directory_;
};

// Neither a missing file nor a folder counts as loaded. The starting values 3, 0, 2 are not the
// defaults, so a reset would be noticed.
TEST_F(Files, MissingOrUnopenableSettingsLeaveTheValues) {
  Settings settings{3, 0, 2};
  EXPECT_FALSE(load_settings("vx.ini", settings));
  std::filesystem::create_directory("folder");
  EXPECT_FALSE(load_settings("folder", settings));
  EXPECT_EQ(settings_text(settings), "3 0 2");
}

// Saves three settings over one another under the same name, among them a level of 9 and one of
// -4, which must come back without being forced into a range.
TEST_F(Files, SettingsRoundTrip) {
  for (const Settings& settings : {Settings{}, Settings{9, 0, 2}, Settings{-4, 1, 7}}) {
    ASSERT_TRUE(save_settings(SETTINGS_FILE_NAME, settings));
    Settings read{0, 0, 0};
    ASSERT_TRUE(load_settings(SETTINGS_FILE_NAME, read));
    EXPECT_EQ(file_text(SETTINGS_FILE_NAME), settings_text(settings));
    EXPECT_EQ(settings_text(read), settings_text(settings));
  }
  EXPECT_EQ(file_text(SETTINGS_FILE_NAME), "-4 1 7");
}

TEST_F(Files, GameTextHoldsAll42EntriesEachFollowedByABlank) {
  MoveList record;
  clear_record(record);
  for (int column : {3, 3, 4}) record_move(record, column);
  std::string expected = "3 3 4 ";
  // A saved game always has CELLS entries: here three columns, then -1 for each of the 39 unused
  // ones.
  for (int i = 3; i < CELLS; ++i) expected += "-1 ";
  ASSERT_EQ(save_game_file("game.vx", record), ReplaceResult::replaced);
  EXPECT_EQ(file_text("game.vx"), expected);
}

struct GameFileCase {
  const char* name;
  std::string text;
  std::vector<int> leading;  // expected first entries; the rest keep the earlier record
  // Entries before the first -1 in the resulting record, with those left over from the earlier
  // record included.
  int count;
};

class GameFile : public testing::TestWithParam<GameFileCase> {
 protected:
  TempDirectory directory_;
};

// The record before loading: a finished game of five moves.
MoveList earlier_record() {
  MoveList record;
  clear_record(record);
  for (int column : {6, 5, 6, 5, 6}) record_move(record, column);
  // Only the position and the count are cleared; the entries 6 5 6 5 6 remain and show through
  // wherever a shorter text does not cover them.
  record.current = 0;
  record.count = 0;
  return record;
}

// The expected record is the earlier one with the case's numbers laid over its start, so both the
// entries read and those left alone are checked.
TEST_P(GameFile, ReadsNumbersUpToTheFirstNonNumber) {
  write_text("game.vx", GetParam().text);
  MoveList record = earlier_record();
  ASSERT_TRUE(load_game_file("game.vx", record));
  MoveList expected = earlier_record();
  for (std::size_t i = 0; i < GetParam().leading.size(); ++i) {
    expected.moves[i] = GetParam().leading[i];
  }
  EXPECT_EQ(record.moves, expected.moves);
  EXPECT_EQ(record.count, GetParam().count);
  EXPECT_EQ(record.current, 0);
}

std::string numbers(int count, int value) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(value) + " ";
  return text;
}

// "3 3 4" over 6 5 6 5 6 gives 3 3 4 5 6, so the count is 5; with a -1 added, the fourth entry
// ends the game and the count is 3. An empty text still gives 5, because the count is worked out
// again from the old entries. After 42 numbers reading stops, and 9 and -7 are stored and counted
// without a range check.
INSTANTIATE_TEST_SUITE_P(
    Texts, GameFile,
    testing::Values(GameFileCase{"three_moves_over_five", "3 3 4", {3, 3, 4}, 5},
                    GameFileCase{"three_moves_and_end", "3 3 4 -1", {3, 3, 4, -1}, 3},
                    GameFileCase{"no_minus_one", numbers(42, 2), std::vector<int>(42, 2), 42},
                    GameFileCase{"more_than_42", numbers(50, 1) + "-1", std::vector<int>(42, 1),
                                 42},
                    GameFileCase{"text_in_the_middle", "0 1 x 2", {0, 1}, 5},
                    GameFileCase{"no_numbers", "hello", {}, 5}, GameFileCase{"empty", "", {}, 5},
                    GameFileCase{"out_of_range_values", "9 -7 -1", {9, -7, -1}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Files, UnopenableGameFileChangesNothing) {
  MoveList record = earlier_record();
  EXPECT_FALSE(load_game_file("missing.vx", record));
  std::filesystem::create_directory("folder.vx");
  EXPECT_FALSE(load_game_file("folder.vx", record));
  EXPECT_EQ(record.moves, earlier_record().moves);
  // A load that failed but still counted the moves would leave 5 here.
  EXPECT_EQ(record.count, 0);
}

TEST_F(Files, ReplaceFileOverwritesAndLeavesNoTemporaryFile) {
  write_text("target", "old text that is longer");
  ASSERT_EQ(replace_file("target", "new"), ReplaceResult::replaced);
  EXPECT_EQ(file_text("target"), "new");
  EXPECT_EQ(names_in("."), (std::set<std::string>{"target"}));
}

// A missing folder and a folder in the target's place both give the plain result failed. The final
// listing shows that neither new folders nor temporary files were left.
TEST_F(Files, FailedWritesLeaveTheTargetAlone) {
  EXPECT_EQ(replace_file("no/such/folder/game.vx", "3 "), ReplaceResult::failed);
  std::filesystem::create_directory("folder");
  write_text("folder/keep", "x");
  EXPECT_EQ(replace_file("folder", "3 "), ReplaceResult::failed);
  EXPECT_TRUE(std::filesystem::is_directory("folder"));
  EXPECT_EQ(file_text("folder/keep"), "x");
  EXPECT_EQ(names_in("."), (std::set<std::string>{"folder"}));
}

// The names replace_file tried for its new file; the writers below record them, since
// replace_file takes a plain function.
std::vector<std::string> tried_names;

// Passes the work on to write_new_file, so the replacement runs as usual while its names are
// noted.
NewFile write_and_record(const std::string& path, const std::string& text) {
  tried_names.push_back(path);
  return write_new_file(path, text);
}

// Depends on an empty list at the start: the size includes the current name, so the fourth call is
// the first one to write.
NewFile first_three_names_taken(const std::string& path, const std::string& text) {
  tried_names.push_back(path);
  return tried_names.size() <= 3 ? NewFile::exists : write_new_file(path, text);
}

// Reports failed, not exists: the trouble is not a taken name, so another name would not help.
NewFile no_file_can_be_made(const std::string& path, const std::string&) {
  tried_names.push_back(path);
  return NewFile::failed;
}

// Replaces all permission bits at once; with true, nobody keeps the right to write.
void make_read_only(const std::string& path, bool read_only) {
  using std::filesystem::perms;
  std::filesystem::permissions(path, read_only ? perms::owner_read | perms::group_read
                                               : perms::owner_read | perms::owner_write);
}

TEST_F(Files, ReplaceFileLeavesOtherFilesAlone) {
  // This file stands where a fixed ".tmp" name would land, so using such a name would destroy it.
  write_text("keep.vx.tmp", "mine");
  write_text("keep.vx", "old");
  ASSERT_EQ(replace_file("keep.vx", "new"), ReplaceResult::replaced);
  EXPECT_EQ(file_text("keep.vx"), "new");
  EXPECT_EQ(file_text("keep.vx.tmp"), "mine");
  EXPECT_EQ(names_in("."), (std::set<std::string>{"keep.vx", "keep.vx.tmp"}));
}

class TemporaryNames : public Files, public testing::WithParamInterface<const char*> {};

// As long as the target's own name and in its folder, so that it fits wherever the target fits.
TEST_P(TemporaryNames, FitWhereTheTargetFits) {
  std::filesystem::create_directory("sub");
  const std::string target = GetParam();
  // Names noted by earlier tests are still in the list and would spoil the count below.
  tried_names.clear();
  ASSERT_EQ(replace_file(target, "new", write_and_record), ReplaceResult::replaced);
  EXPECT_EQ(file_text(target), "new");
  ASSERT_EQ(tried_names.size(), 1u);
  // Compared as the bytes handed to the system: a path object would convert them on Windows.
  const std::string& tried = tried_names[0];
  // For "game.vx" npos + 1 wraps round to 0, so the folder part is empty and the whole name is
  // compared.
  const std::size_t folder = target.rfind('/') + 1;  // 0 without a folder
  EXPECT_EQ(tried.substr(0, folder), target.substr(0, folder));
  EXPECT_EQ(tried.size(), target.size());
  EXPECT_NE(tried, target);
  EXPECT_EQ(names_in(folder ? "sub" : ".").count(tried.substr(folder)), 0u);
}

// One and two characters are the tight cases: a temporary name of the same length leaves little
// choice. No name function is given, so the framework numbers these tests.
INSTANTIATE_TEST_SUITE_P(Targets, TemporaryNames,
                         testing::Values("game.vx", "g", "ab", "sub/partie-\xc3\xa9t\xc3\xa9.vx"));

TEST_F(Files, TakenTemporaryNamesAreSkipped) {
  tried_names.clear();
  ASSERT_EQ(replace_file("game.vx", "new", first_three_names_taken), ReplaceResult::replaced);
  EXPECT_EQ(file_text("game.vx"), "new");
  // Shows that each retry uses a fresh name: three taken ones and the one that worked.
  EXPECT_EQ(std::set<std::string>(tried_names.begin(), tried_names.end()).size(), 4u);
  EXPECT_EQ(names_in("."), (std::set<std::string>{"game.vx"}));
}

// If no new file can be made, the old one is overwritten where it is, and this still counts as
// replaced. Without an old file there is nothing to fall back on.
TEST_F(Files, WhereNoNewFileCanBeMadeAnExistingTargetIsWrittenInPlace) {
  write_text("vx.ini", "1 1 0");
  EXPECT_EQ(replace_file("vx.ini", "4 1 2", no_file_can_be_made), ReplaceResult::replaced);
  EXPECT_EQ(file_text("vx.ini"), "4 1 2");
  EXPECT_EQ(replace_file("new.vx", "3 ", no_file_can_be_made), ReplaceResult::failed);
  EXPECT_EQ(names_in("."), (std::set<std::string>{"vx.ini"}));
}

TEST_F(Files, ReadOnlyTargetIsRefused) {
  write_text("locked.vx", "old");
  make_read_only("locked.vx", true);
  EXPECT_EQ(replace_file("locked.vx", "new"), ReplaceResult::read_only);
  EXPECT_EQ(replace_file("locked.vx", "new", no_file_can_be_made), ReplaceResult::read_only);
  EXPECT_FALSE(save_settings("locked.vx", Settings{}));
  // The protection is lifted before the fixture ends, as Windows does not delete a read-only file.
  make_read_only("locked.vx", false);
  EXPECT_EQ(file_text("locked.vx"), "old");
  EXPECT_EQ(names_in("."), (std::set<std::string>{"locked.vx"}));
}

// The parameter selects the path: 0 for the accented name, 1 for the long one.
class SavedNames : public Files, public testing::WithParamInterface<int> {};

// A name with letters outside ASCII, and a full path of 259 characters, the longest a Windows
// path may be.
TEST_P(SavedNames, LoadBackUnchanged) {
  std::string path;
  if (GetParam() == 0) {
    path = "partie-\xc3\xa9t\xc3\xa9.vx";
  } else {
    const std::string folder = std::filesystem::current_path().string() + "/";
    // The folder name takes up whatever the working directory, its slash and the 8 characters of
    // "/game.vx" leave of the 259.
    const std::size_t length = 259 - folder.size() - std::string("/game.vx").size();
    // Fails if the working directory is too long as well, because the unsigned result would then
    // be enormous.
    ASSERT_LT(length, 250u);
    std::filesystem::create_directory(std::string(length, 'd'));
    path = folder + std::string(length, 'd') + "/game.vx";
    ASSERT_EQ(path.size(), 259u);
  }
  const MoveList record = earlier_record();
  ASSERT_EQ(save_game_file(path, record), ReplaceResult::replaced);
  MoveList loaded;
  ASSERT_TRUE(load_game_file(path, loaded));
  // The counts would differ, 5 after loading against the 0 set by earlier_record, so only the
  // moves are compared.
  EXPECT_EQ(loaded.moves, record.moves);
}

INSTANTIATE_TEST_SUITE_P(Names, SavedNames, testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "long_path" : "accented"; });

}  // namespace
}  // namespace brantic::core
