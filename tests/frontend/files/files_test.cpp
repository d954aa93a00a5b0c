#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/files/box_lines.h"
#include "frontend/files/game_file.h"
#include "frontend/files/number_reader.h"
#include "frontend/files/replace_file.h"
#include "frontend/files/settings_file.h"
#include "frontend/files/small_file.h"
#include "tests/frontend/temp_directory.h"
#include "tests/frontend/test_games.h"

namespace brantic::core {
namespace {

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string, so comparing with a text that is not empty also shows that the file exists.
std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before the function returns. An existing file is cut to nothing first.
void write_text(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Lists the folder itself without going deeper. Comparing the whole set catches a leftover
// temporary file as an extra name, whatever order the system lists the entries in.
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
  // No value means that no number could be read, which is different from reading 0.
  std::optional<int> expected;
};

class ReadInt : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadInt, ReadsLikeTheIntegerConversion) {
  std::istringstream in(GetParam().text);
  EXPECT_EQ(read_int(in), GetParam().expected);
}

// A prefix picks the base: "0x1A" is 1 * 16 + 10 = 26 and "010" is 8. In "09" the leading 0
// selects octal and 9 is no octal digit, so the conversion ends with 0. Numbers beyond int become
// INT_MAX or INT_MIN, so "99999999999" gives the same result as "2147483647".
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

// Loading succeeds as soon as the file can be read, even if it is empty or holds no number. The
// fields are compared one by one because settings_text would give "0x3" back in that spelling
// instead of showing the value 3.
TEST_P(SettingsFile, ReadsValuesUpToTheFirstNonNumber) {
  write_text(SETTINGS_FILE_NAME, GetParam().text);
  Settings settings;
  EXPECT_TRUE(load_settings(SETTINGS_FILE_NAME, settings));
  EXPECT_EQ(settings.Level, GetParam().expected.Level);
  EXPECT_EQ(settings.spare_option, GetParam().expected.spare_option);
  EXPECT_EQ(settings.Evaluation, GetParam().expected.Evaluation);
}

// Values are taken in the order Level, spare_option, Evaluation, and those not reached keep the
// defaults 1, 1, 0. "5 x 2" therefore gives 5, 1, 0: reading stops at x and the 2 is not used. A
// level of 9 is stored as it is, since loading does not check ranges.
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

struct WrittenBack {
  const char* name;
  const char* text;
  const char* written;
};

// Needs no temporary folder, as read_settings and settings_text work on strings alone.
class SettingsWrittenBack : public testing::TestWithParam<WrittenBack> {};

// Values still as read go back in their own text, those beyond int included; missing ones are
// written as they stand.
TEST_P(SettingsWrittenBack, KeepTheTextOfValuesStillAsRead) {
  Settings settings;
  read_settings(GetParam().text, settings);
  EXPECT_EQ(settings_text(settings), GetParam().written);
}

// Only the spelling of the numbers survives, not the layout: the line end and the tab in
// "0x3\n00\t02" become single blanks, and "comment" after the third value is dropped. With
// "99999999999" alone, the other two values are written from their defaults as 1 and 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsWrittenBack,
    testing::Values(WrittenBack{"beyond_int", "999999999999 1 0", "999999999999 1 0"},
                    WrittenBack{"all_beyond_int", "-99999999999 4294967296 0x7fffffffff",
                                "-99999999999 4294967296 0x7fffffffff"},
                    WrittenBack{"hex_and_octal", "0x3\n00\t02", "0x3 00 02"},
                    WrittenBack{"ends_early", "99999999999", "99999999999 1 0"},
                    WrittenBack{"text_after", "7 1 0 comment", "7 1 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The fields are assigned directly, with no call that announces the change, so settings_text has
// to notice by itself that a value no longer matches the text it came from. The untouched middle
// value keeps its "0x1".
TEST(SettingsText, AChangedValueIsWrittenInDecimal) {
  Settings settings;
  read_settings("999999999999 0x1 99999999999", settings);
  settings.Level = 4;
  settings.Evaluation = 2;
  EXPECT_EQ(settings_text(settings), "4 0x1 2");
}

// Also the base of the parameterised fixtures TemporaryNames and SavedNames further down.
class Files : public testing::Test {
 protected:
  TempDirectory directory_;
};

TEST_F(Files, MissingOrUnopenableSettingsLeaveTheValues) {
  // All three values differ from the defaults 1, 1, 0, so a failed load that reset the settings
  // would show in the last check.
  Settings settings{3, 0, 2};
  EXPECT_FALSE(load_settings("vx.ini", settings));
  std::filesystem::create_directory("folder");
  EXPECT_FALSE(load_settings("folder", settings));
#ifndef _WIN32
  // Nobody opens this pipe for writing, so a plain blocking open for reading would wait forever
  // and hang the test.
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  EXPECT_FALSE(load_settings("pipe", settings));
#endif
  EXPECT_EQ(settings_text(settings), "3 0 2");
}

TEST_F(Files, SettingsRoundTrip) {
  for (const Settings& settings : {Settings{}, Settings{9, 0, 2}, Settings{-4, 1, 7}}) {
    ASSERT_EQ(save_settings(SETTINGS_FILE_NAME, settings), ReplaceResult::replaced);
    // Zeros instead of the defaults: the first round saves the defaults, and a load that changed
    // nothing would otherwise go unnoticed there.
    Settings read{0, 0, 0};
    ASSERT_TRUE(load_settings(SETTINGS_FILE_NAME, read));
    EXPECT_EQ(file_text(SETTINGS_FILE_NAME), settings_text(settings));
    EXPECT_EQ(settings_text(read), settings_text(settings));
  }
  // Pins the exact text of the last round: single blanks between the values and no line end.
  EXPECT_EQ(file_text(SETTINGS_FILE_NAME), "-4 1 7");
}

TEST_F(Files, GameTextHoldsAll42EntriesEachFollowedByABlank) {
  MoveList record;
  clear_record(record);
  for (int column : {3, 3, 4}) record_move(record, column);
  std::string expected = "3 3 4 ";
  // Three moves are recorded, so the entries from index 3 on are unused: 39 times "-1 ", the last
  // one with its blank too.
  for (int i = 3; i < CELLS; ++i) expected += "-1 ";
  ASSERT_EQ(save_game_file("game.vx", record), ReplaceResult::replaced);
  EXPECT_EQ(file_text("game.vx"), expected);
}

struct GameFileCase {
  const char* name;
  std::string text;
  std::vector<int> leading;  // the expected first entries; every later one is -1
  // The number of entries before the first -1, not the number of moves in the text: "0 -1 4 4"
  // counts 1, although both 4s are stored.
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
  // The moves 6 5 6 5 6 stay in the array while count goes back to 0. Old entries that survive a
  // load can thus be seen, and so can a count that the load failed to work out.
  record.current = 0;
  record.count = 0;
  return record;
}

// Puts a blank after every number, the last one included, as saved games do: numbers(2, -1) gives
// "-1 -1 ".
std::string numbers(int count, int value) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(value) + " ";
  return text;
}

// No entry of the earlier record survives a load.
TEST_P(GameFile, ReplacesTheWholeRecord) {
  write_text("game.vx", GetParam().text);
  MoveList record = earlier_record();
  // Moved away from 0 so that the last check proves that loading resets it.
  record.current = 2;
  const GameLoad load = load_game_file("game.vx", record);
  ASSERT_TRUE(load.loaded) << load.reason;
  std::array<int, CELLS> expected;
  expected.fill(-1);
  // Lays the expected first entries over an array full of -1: {3, 3, 4} becomes 3 3 4 and 39 times
  // -1. A case may list at most CELLS entries, or the copy would run past the end of the array.
  std::copy(GetParam().leading.begin(), GetParam().leading.end(), expected.begin());
  EXPECT_EQ(record.moves, expected);
  EXPECT_EQ(record.count, GetParam().count);
  EXPECT_EQ(record.current, 0);
}

// Loading checks single numbers, not the play: a game that goes on after four discs in column 0,
// or drops a seventh disc into it, is taken as it stands. In "0x6 05 +0 -0x1 00" the fourth entry
// is -1, so the count is 3 even though a fifth follows. Whatever comes after 42 entries is
// ignored, so "9 x" does no harm there.
INSTANTIATE_TEST_SUITE_P(
    Games, GameFile,
    testing::Values(
        GameFileCase{"three_moves", "3 3 4", {3, 3, 4}, 3},
        GameFileCase{"three_moves_and_end", "3 3 4 -1", {3, 3, 4}, 3},
        GameFileCase{"as_written", "3 3 4 " + numbers(39, -1), {3, 3, 4}, 3},
        GameFileCase{"no_move", numbers(42, -1), {}, 0},
        GameFileCase{"full_board",
                     [] {
                       // The function is called on the spot and builds the text from the same
                       // sequence that serves as the expected entries. All 42 entries are moves,
                       // so no -1 marks the end and the count has to stop at the end of the array.
                       std::string text;
                       for (int column : DRAW_SEQUENCE) {
                         text += std::to_string(column) + " ";
                       }
                       return text;
                     }(),
                     DRAW_SEQUENCE, 42},
        GameFileCase{"more_than_42", numbers(3, 1) + numbers(39, -1) + "9 x", {1, 1, 1}, 3},
        GameFileCase{"any_white_space", "\r\n\t2\v\f0x3\n\n-1\n", {2, 3}, 2},
        GameFileCase{"hex_octal_and_signs", "0x6 05 +0 -0x1 00", {6, 5, 0, -1, 0}, 3},
        GameFileCase{"moves_after_the_end", "0 -1 4 4", {0, -1, 4, 4}, 1},
        GameFileCase{"moves_after_a_win", "0 1 0 1 0 1 0 2 2", {0, 1, 0, 1, 0, 1, 0, 2, 2}, 9},
        GameFileCase{"column_overfilled", "0 0 0 0 0 0 0 1", {0, 0, 0, 0, 0, 0, 0, 1}, 8}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedText {
  const char* name;
  // A string with its own length, because some cases contain zero bytes. Built from a plain
  // literal, "1\x00\xff" would end after the 1 and be a valid game.
  std::string text;
  std::string reason;
};

class RefusedTexts : public testing::TestWithParam<RefusedText> {};

// Several texts begin with good numbers, as "3 3 4 x" does, so the record may only be changed once
// the whole text has been accepted. Comparing with a second earlier_record() shows that nothing
// was written on the way.
TEST_P(RefusedTexts, LeaveTheRecordAlone) {
  MoveList record = earlier_record();
  const GameLoad load = read_game(GetParam().text, record);
  EXPECT_FALSE(load.loaded);
  EXPECT_EQ(load.reason, GetParam().reason);
  EXPECT_EQ(record.moves, earlier_record().moves);
  EXPECT_EQ(record.count, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedTexts,
    testing::Values(
        RefusedText{"empty", "", "It holds no numbers."},
        RefusedText{"white_space", " \n\t ", "It holds no numbers."},
        RefusedText{"words", "no numbers here", "It holds text that is not a number."},
        RefusedText{"text_after_numbers", "3 3 4 x", "It holds text that is not a number."},
        RefusedText{"comma", "3,3", "It holds text that is not a number."},
        RefusedText{"binary",
                    std::string("\x7f"
                                "ELF\x02\x01\x00\x00",
                                8),
                    "It holds text that is not a number."},
        RefusedText{"digit_then_binary", std::string("1\x00\xff", 3),
                    "It holds text that is not a number."},
        RefusedText{"column_seven", "3 7 4", "It holds 7; a game file numbers the columns 0 to 6."},
        RefusedText{"below_minus_one", "-2",
                    "It holds -2; a game file numbers the columns 0 to 6."},
        RefusedText{"beyond_int", "99999999999",
                    "It holds 99999999999; a game file numbers the columns 0 to 6."},
        RefusedText{"beyond_long", "0 99999999999999999999 1",
                    "It holds 99999999999999999999; a game file numbers the columns 0 to 6."},
        RefusedText{"below_int", "-99999999999",
                    "It holds -99999999999; a game file numbers the columns 0 to 6."},
        RefusedText{"hexadecimal", "0x10",
                    "It holds 0x10; a game file numbers the columns 0 to 6."},
        RefusedText{"octal", "3 010", "It holds 010; a game file numbers the columns 0 to 6."},
        RefusedText{
            "longer_than_a_quote", "1" + std::string(40, '0'),
            "It holds 1" + std::string(23, '0') + "...; a game file numbers the columns 0 to 6."},
        RefusedText{"out_of_range_after_the_end", "3 -1 12",
                    "It holds 12; a game file numbers the columns 0 to 6."}),
    [](const auto& info) { return std::string(info.param.name); });

// The table is built before any fixture exists, so each case carries a function that the test runs
// once its temporary folder is there.
struct UnreadableFile {
  const char* name;
  std::function<void()> make;  // makes "game.vx"
  const char* reason;
};

class UnreadableFiles : public testing::TestWithParam<UnreadableFile> {
 protected:
  TempDirectory directory_;
};

// None of them is opened in a way that can wait: a pipe with no writer is refused at once.
TEST_P(UnreadableFiles, AreRefusedWithTheirReason) {
  // For "missing" this does nothing and leaves the folder empty.
  GetParam().make();
  MoveList record = earlier_record();
  const GameLoad load = load_game_file("game.vx", record);
  EXPECT_FALSE(load.loaded);
  EXPECT_EQ(load.reason, GetParam().reason);
  EXPECT_EQ(record.moves, earlier_record().moves);
}

// Shared by two instantiations of the suite: one for every platform and one for the special files
// of POSIX systems.
std::string unreadable_name(const testing::TestParamInfo<UnreadableFile>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFiles,
    testing::Values(UnreadableFile{"missing", [] {}, "The file does not exist."},
                    UnreadableFile{"folder", [] { std::filesystem::create_directory("game.vx"); },
                                   "It is a folder."},
                    UnreadableFile{"too_large",
                                   [] {
                                     // The unnamed stream closes the file at the end of this
                                     // statement, so the two characters are on disk before the
                                     // size is changed.
                                     std::ofstream("game.vx") << "3 ";
                                     // One byte over the limit is the smallest size to be refused.
                                     // The added bytes are zeros, so the expected reason also
                                     // shows that the size is judged before the content.
                                     std::filesystem::resize_file("game.vx", SMALL_FILE_LIMIT + 1);
                                   },
                                   "It is too large to be a game."}),
    unreadable_name);

struct BoxLines {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

class LongNamesInBoxes : public testing::TestWithParam<BoxLines> {};

// A path is broken into lines no wider than a box should be, after a folder where one
// ends late enough in the line, never inside a character, and nothing is lost.
TEST_P(LongNamesInBoxes, AreBrokenIntoShortLines) {
  std::string joined;
  std::vector<std::string> lines;
  std::istringstream text(in_box_lines(GetParam().text));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  EXPECT_EQ(lines, GetParam().lines);
  for (const std::string& line : lines) joined += line;
  EXPECT_EQ(joined, GetParam().text);
}

const std::string FOLDER_40(40, 'f');

std::string repeated(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}
const std::string NAME_100(100, 'n');

INSTANTIATE_TEST_SUITE_P(
    Paths, LongNamesInBoxes,
    testing::Values(
        BoxLines{"short", "games/game.vx", {"games/game.vx"}},
        BoxLines{"one_full_line",
                 std::string(BOX_LINE_LENGTH, 'n'),
                 {std::string(BOX_LINE_LENGTH, 'n')}},
        BoxLines{"after_each_folder",
                 "/" + FOLDER_40 + "/" + FOLDER_40 + "\\" + FOLDER_40 + "/game.vx",
                 {"/" + FOLDER_40 + "/", FOLDER_40 + "\\", FOLDER_40 + "/game.vx"}},
        BoxLines{"a_name_longer_than_a_line",
                 "/" + NAME_100,
                 {"/" + NAME_100.substr(0, 47), NAME_100.substr(47, 48), NAME_100.substr(95)}},
        BoxLines{
            "no_separator", std::string(60, 'n'), {std::string(48, 'n'), std::string(12, 'n')}},
        // 48 two-byte characters on the first line, the rest on the second.
        BoxLines{
            "utf8_whole", repeated("\u00e9", 50), {repeated("\u00e9", 48), repeated("\u00e9", 2)}}),
    [](const auto& info) { return std::string(info.param.name); });

// A name longer than the system takes is said to be too long, not missing.
TEST(LongPaths, AreRefusedAsTooLong) {
  TempDirectory directory;
  MoveList record = earlier_record();
  // The folder does not exist either, so the two causes have to be told apart. Common file systems
  // allow 255 bytes for one name, and this one has 300.
  const GameLoad load = load_game_file(std::string(300, 'd') + "/game.vx", record);
  EXPECT_FALSE(load.loaded);
  EXPECT_EQ(load.reason, "The path is too long.");
  EXPECT_EQ(record.moves, earlier_record().moves);
}

#ifndef _WIN32
// The special files of POSIX systems: a pipe, a device and a link to nothing.
INSTANTIATE_TEST_SUITE_P(
    SpecialFiles, UnreadableFiles,
    testing::Values(UnreadableFile{"pipe", [] { ASSERT_EQ(::mkfifo("game.vx", 0600), 0); },
                                   "It is not a regular file."},
                    UnreadableFile{"device",
                                   [] { std::filesystem::create_symlink("/dev/zero", "game.vx"); },
                                   "It is not a regular file."},
                    UnreadableFile{"dangling_link",
                                   [] { std::filesystem::create_symlink("nowhere.vx", "game.vx"); },
                                   "The file does not exist."}),
    unreadable_name);
#endif

TEST_F(Files, FileThatCannotBeOpenedIsRefused) {
  // The text is a valid game, which leaves the missing permission as the only ground for refusal.
  write_text("game.vx", "3 3 4");
  std::filesystem::permissions("game.vx", std::filesystem::perms::none);
  // The superuser may read a file whatever its permission bits say, so there the refusal cannot be
  // provoked.
  if (::access("game.vx", R_OK) == 0) GTEST_SKIP() << "this user reads any file";
  MoveList record = earlier_record();
  const GameLoad load = load_game_file("game.vx", record);
  EXPECT_FALSE(load.loaded);
  EXPECT_EQ(load.reason, "The file cannot be opened.");
  EXPECT_EQ(record.moves, earlier_record().moves);
}

TEST_F(Files, ReplaceFileOverwritesAndLeavesNoTemporaryFile) {
  // Longer than the new text, so a write that did not drop the old content would leave its tail
  // behind.
  write_text("target", "old text that is longer");
  ASSERT_EQ(replace_file("target", "new"), ReplaceResult::replaced);
  EXPECT_EQ(file_text("target"), "new");
  EXPECT_EQ(names_in("."), (std::set<std::string>{"target"}));
}

TEST_F(Files, FailedWritesLeaveTheTargetAlone) {
  // The missing folders are not created on the way: the listing at the end of the test holds only
  // "folder".
  EXPECT_EQ(replace_file("no/such/folder/game.vx", "3 "), ReplaceResult::no_folder);
  std::filesystem::create_directory("folder");
  // Gives the folder some content, so that emptying it or putting a file in its place would be
  // noticed.
  write_text("folder/keep", "x");
  EXPECT_EQ(replace_file("folder", "3 "), ReplaceResult::folder_in_place);
  EXPECT_TRUE(std::filesystem::is_directory("folder"));
  EXPECT_EQ(file_text("folder/keep"), "x");
  EXPECT_EQ(names_in("."), (std::set<std::string>{"folder"}));
}

// The names replace_file tried for its new file; the writers below record them, since
// replace_file takes a plain function.
std::vector<std::string> tried_names;

// Writes for real and notes the name. The list is global and outlives a test, so a test that
// inspects it clears it first.
NewFile write_and_record(const std::string& path, const std::string& text) {
  tried_names.push_back(path);
  return write_new_file(path, text);
}

// The name is added before the size is compared, so calls one to three see 1, 2 and 3 and report a
// taken name, and the fourth writes the file. This holds only if the list was empty at the start.
NewFile first_three_names_taken(const std::string& path, const std::string& text) {
  tried_names.push_back(path);
  return tried_names.size() <= 3 ? NewFile::exists : write_new_file(path, text);
}

// Acts like a folder in which no file can be created; the text is not used.
NewFile no_file_can_be_made(const std::string& path, const std::string&) {
  tried_names.push_back(path);
  return NewFile::failed;
}

// Sets the complete permissions, not single bits. Making the file writable again gives the owner
// read and write access but does not bring back the group's right to read.
void make_read_only(const std::string& path, bool read_only) {
  using std::filesystem::perms;
  std::filesystem::permissions(path, read_only ? perms::owner_read | perms::group_read
                                               : perms::owner_read | perms::owner_write);
}

TEST_F(Files, ReplaceFileLeavesOtherFilesAlone) {
  // The target's name with ".tmp" added is an obvious choice for a temporary file, but here it
  // belongs to somebody else and must be neither overwritten nor removed.
  write_text("keep.vx.tmp", "mine");
  write_text("keep.vx", "old");
  ASSERT_EQ(replace_file("keep.vx", "new"), ReplaceResult::replaced);
  EXPECT_EQ(file_text("keep.vx"), "new");
  EXPECT_EQ(file_text("keep.vx.tmp"), "mine");
  EXPECT_EQ(names_in("."), (std::set<std::string>{"keep.vx", "keep.vx.tmp"}));
}

// Files already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TemporaryNames : public Files, public testing::WithParamInterface<const char*> {};

// As long as the target's own name and in its folder, so that it fits wherever the target fits.
TEST_P(TemporaryNames, FitWhereTheTargetFits) {
  std::filesystem::create_directory("sub");
  const std::string target = GetParam();
  tried_names.clear();
  ASSERT_EQ(replace_file(target, "new", write_and_record), ReplaceResult::replaced);
  EXPECT_EQ(file_text(target), "new");
  ASSERT_EQ(tried_names.size(), 1u);
  // Compared as the bytes handed to the system: a path object would convert them on Windows.
  const std::string& tried = tried_names[0];
  // Without a slash rfind returns npos, the largest value, and adding 1 wraps round to 0. In
  // "sub/..." the slash is at index 3, so the name starts at 4.
  const std::size_t folder = target.rfind('/') + 1;  // 0 without a folder
  EXPECT_EQ(tried.substr(0, folder), target.substr(0, folder));
  EXPECT_EQ(tried.size(), target.size());
  EXPECT_NE(tried, target);
  // The temporary file must be gone once the replacement is done.
  EXPECT_EQ(names_in(folder ? "sub" : ".").count(tried.substr(folder)), 0u);
}

// For "g" the temporary name has to be a different single character. In the last target each
// accented letter takes two bytes, so a length counted in letters would not match.
INSTANTIATE_TEST_SUITE_P(Targets, TemporaryNames,
                         testing::Values("game.vx", "g", "ab", "sub/partie-\xc3\xa9t\xc3\xa9.vx"));

TEST_F(Files, TakenTemporaryNamesAreSkipped) {
  tried_names.clear();
  ASSERT_EQ(replace_file("game.vx", "new", first_three_names_taken), ReplaceResult::replaced);
  EXPECT_EQ(file_text("game.vx"), "new");
  // Three refusals and one success make four names; a name tried twice would make the set smaller.
  EXPECT_EQ(std::set<std::string>(tried_names.begin(), tried_names.end()).size(), 4u);
  EXPECT_EQ(names_in("."), (std::set<std::string>{"game.vx"}));
}

// The fallback needs a target that already exists. With "new.vx" there is nothing to write into,
// so the call fails and leaves no file.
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
  // The fallback of writing in place must respect the protection as well, not only the usual way
  // through a new file.
  EXPECT_EQ(replace_file("locked.vx", "new", no_file_can_be_made), ReplaceResult::read_only);
  EXPECT_EQ(save_settings("locked.vx", Settings{}), ReplaceResult::read_only);
  // Windows does not delete a read-only file, so write access is given back before the fixture
  // ends.
  make_read_only("locked.vx", false);
  EXPECT_EQ(file_text("locked.vx"), "old");
  EXPECT_EQ(names_in("."), (std::set<std::string>{"locked.vx"}));
}

class SavedNames : public Files, public testing::WithParamInterface<int> {};

// A name with letters outside ASCII, and a full path of 259 characters, the longest a Windows
// path may be.
TEST_P(SavedNames, LoadBackUnchanged) {
  std::string path;
  if (GetParam() == 0) {
    // The letters are spelled as UTF-8 bytes, so the name does not depend on the encoding of the
    // source.
    path = "partie-\xc3\xa9t\xc3\xa9.vx";
  } else {
    const std::string folder = std::filesystem::current_path().string() + "/";
    // Fills the path up to 259: if the folder with its slash takes 21 characters, 259 - 21 - 8
    // leaves a name of 230.
    const std::size_t length = 259 - folder.size() - std::string("/game.vx").size();
    // Keeps the name below the usual limit of 255. It also catches a working directory that is too
    // long, since the unsigned subtraction would then wrap round to a huge number.
    ASSERT_LT(length, 250u);
    std::filesystem::create_directory(std::string(length, 'd'));
    path = folder + std::string(length, 'd') + "/game.vx";
    ASSERT_EQ(path.size(), 259u);
  }
  const MoveList record = earlier_record();
  ASSERT_EQ(save_game_file(path, record), ReplaceResult::replaced);
  MoveList loaded;
  ASSERT_TRUE(load_game_file(path, loaded).loaded);
  // Only the moves are compared: earlier_record sets count to 0, whereas loading counts the five
  // moves.
  EXPECT_EQ(loaded.moves, record.moves);
}

INSTANTIATE_TEST_SUITE_P(Names, SavedNames, testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "long_path" : "accented"; });

}  // namespace
}  // namespace brantic::core
