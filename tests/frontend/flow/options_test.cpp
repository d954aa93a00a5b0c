// The levels, evaluations and options, the help pages and the About box.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data_folder.h"
#include "engine/solver/opening_book.h"
#include "frontend/actions/help_links.h"
#include "frontend/files/settings_file.h"
#include "tests/frontend/game_flow_fixture.h"
#include "tests/frontend/test_games.h"

namespace brantic::core {
namespace {

// Sends commands to a started program and checks the settings, check marks, opened pages and
// messages they lead to. Tables pair each level, evaluation or help command with its expected
// result, while single tests cover the randomize and spare options, the folder of the help pages
// and the About box. The outcome of opening a page or the box is set on the test platform before
// the command is sent, so a failure can be produced at will.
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
  // Search win goes first so that each other level has to undo it: beginner must bring search_win
  // from 1 to 0 and the time limit from 86000000 to 0. In the search_win row the command runs
  // twice, and the second run must leave it on.
  command(CMD_SEARCH_WIN);
  command(GetParam().command);
  EXPECT_EQ(state.settings.Level, GetParam().level);
  EXPECT_EQ(state.time_limit, GetParam().time_limit);
  EXPECT_EQ(state.game_theoretic_values, GetParam().game_theoretic_values);
  EXPECT_EQ(state.search_win, GetParam().search_win);
  EXPECT_EQ(checked_count(platform, LEVEL_COMMANDS), 1);
  EXPECT_TRUE(platform.checks[GetParam().command]);
}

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

class Evaluations : public GameFlowTest, public testing::WithParamInterface<int> {};

TEST_P(Evaluations, SetTheEvaluationAndTheOnlyEvaluationMark) {
  start();
  // The parameter serves both as the index into EVALUATION_COMMANDS and as the value expected in
  // the settings, so the order of that array matters.
  command(EVALUATION_COMMANDS[GetParam()]);
  EXPECT_EQ(state.settings.Evaluation, GetParam());
  EXPECT_EQ(checked_count(platform, EVALUATION_COMMANDS), 1);
  EXPECT_TRUE(platform.checks[EVALUATION_COMMANDS[GetParam()]]);
}

INSTANTIATE_TEST_SUITE_P(Table, Evaluations, testing::Values(0, 1, 2));

class Options : public GameFlowTest {};

TEST_F(Options, RandomizeAlsoFlipsTheSpareOptionAndKeyBFlipsItAlone) {
  start();
  command(CMD_RANDOMIZE);
  EXPECT_EQ(state.randomize, 1);
  EXPECT_TRUE(platform.checks[CMD_RANDOMIZE]);
  EXPECT_EQ(state.settings.spare_option, 0);
  command(CMD_SPARE_OPTION);
  EXPECT_EQ(state.randomize, 1);
  EXPECT_EQ(state.settings.spare_option, 1);
  // Here both options are 1, and one randomize command turns both to 0. Before the spare option
  // command they were 1 and 0, so the two need not agree.
  command(CMD_RANDOMIZE);
  EXPECT_EQ(state.randomize, 0);
  EXPECT_FALSE(platform.checks[CMD_RANDOMIZE]);
  EXPECT_EQ(state.settings.spare_option, 0);
  close_window();
  EXPECT_EQ(file_text("vx.ini"), "1 0 0");
}

class CommonEnd : public GameFlowTest, public testing::WithParamInterface<int> {};

TEST_P(CommonEnd, EveryCommandEndsWithAnErasingInvalidation) {
  start();
  const int erasing = platform.erasing_invalidations;
  // handle_command is called directly and the count is read before settle, so invalidations made
  // by later work cannot hide a missing one.
  handle_command(state, platform, GetParam());
  EXPECT_EQ(platform.erasing_invalidations, erasing + 1);
  settle(state, platform);
}

// The plain numbers 0, 103 and 99999 must reach the same ending as the named commands, so the
// invalidation cannot be left to the individual commands.
INSTANTIATE_TEST_SUITE_P(Commands, CommonEnd,
                         testing::Values(CMD_QUIT, CMD_BACK, CMD_FORWARD, CMD_SPARE_OPTION,
                                         CMD_SAVE_GAME, CMD_ABOUT, CMD_EXPERT, CMD_EVAL_DUMB, 0,
                                         103, 99999));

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
  EXPECT_EQ(platform.documents, std::vector<std::string>{GetParam().target});
  if (GetParam().message.empty()) {
    EXPECT_TRUE(platform.messages.empty());
  } else {
    EXPECT_EQ(platform.messages, (std::vector<Message>{{GetParam().message, "Error !"}}));
  }
}

// The result decides whether a message appears, not the code: opened with 0 is silent, while
// failed with 0 reports "Error code 0". In these rows only not_found and no_viewer add an
// explanation after the code.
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
      // CMD_HELP and CMD_TUTORIAL each have two rows, so the error code is needed to keep the test
      // names unique, as GoogleTest requires.
      return std::to_string(info.param.command) + "_" +
             std::to_string(info.param.opening.error_code);
    });

// The pages are opened by their full paths, so a current directory moved by a file dialog
// cannot lose them.
TEST_F(Options, HelpPagesOpenFromThePagesFolder) {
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
  // The first About command shows that success is silent; the code set here must appear in the
  // message of the second.
  platform.about_error = 1407;
  command(CMD_ABOUT);
  EXPECT_EQ(platform.messages, (std::vector<Message>{{"error code 1407", "Error"}}));
}

struct BookCase {
  const char* name;
  std::vector<std::uint8_t> bytes;  // written as the book; none: no file
  bool written;
  std::string note;  // on the status line and in About; empty: nothing said
};

std::vector<std::uint8_t> good_book() {
  return solver::opening_book_bytes(0, {1});
}

std::vector<std::uint8_t> damaged_book() {
  std::vector<std::uint8_t> bytes = good_book();
  bytes.back() ^= 1;
  return bytes;
}

std::vector<std::uint8_t> truncated_book() {
  std::vector<std::uint8_t> bytes = good_book();
  bytes.resize(10);
  return bytes;
}

class BookNotes : public GameFlowTest, public testing::WithParamInterface<BookCase> {
 protected:
  void SetUp() override {
    state.folders.book = "brantic.book";
    const BookCase& book = GetParam();
    if (!book.written) return;
    std::ofstream("brantic.book", std::ios::binary)
        .write(reinterpret_cast<const char*>(book.bytes.data()),
               static_cast<std::streamsize>(book.bytes.size()));
  }
};

// A refused book is named once, when Show Analysis is first turned on, and in every About box; a
// good or missing book is not mentioned.
TEST_P(BookNotes, ARefusedBookIsNamedOnceOnTheStatusLineAndInAbout) {
  start();
  EXPECT_EQ(status_read(state.status), "");
  command(CMD_SHOW_ANALYSIS);
  EXPECT_EQ(status_read(state.status), GetParam().note);
  status_publish(state.status, "");
  command(CMD_SHOW_ANALYSIS);
  command(CMD_SHOW_ANALYSIS);
  EXPECT_EQ(status_read(state.status), "");
  command(CMD_ABOUT);
  command(CMD_ABOUT);
  EXPECT_EQ(platform.about_notes, (std::vector<std::string>{GetParam().note, GetParam().note}));
}

// With the option kept on, the note comes at start.
TEST_P(BookNotes, AtStartWithTheOptionOn) {
  std::ofstream("vx.ini") << "1 1 0 1";
  start();
  EXPECT_EQ(status_read(state.status), GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(
    Books, BookNotes,
    testing::Values(
        BookCase{"good", good_book(), true, ""}, BookCase{"missing", {}, false, ""},
        BookCase{"damaged", damaged_book(), true,
                 "The opening book could not be read (checksum mismatch): analysis of the "
                 "opening is slow."},
        BookCase{"truncated", truncated_book(), true,
                 "The opening book could not be read (truncated header): analysis of the opening "
                 "is slow."},
        BookCase{"empty",
                 {},
                 true,
                 "The opening book could not be read (empty file): analysis of the opening is "
                 "slow."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brantic::core
