// brantic-cli: options, move strings, result lines and whole runs on string streams.
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/move_finder.h"
#include "engine/search.h"

namespace brantic::cli {
namespace {

// Starts from fresh options and an empty error, so a test can reuse the same two objects without
// one case leaking into the next.
Command parse(const std::vector<std::string>& args, Options& options, std::string& error) {
  options = Options{};
  error.clear();
  return parse_args(args, options, error);
}

struct RunResult {
  int status;
  std::string out;
  std::string err;
};

// Runs the whole program on string streams. Without an input argument the input ends at once,
// which suits runs that give their position on the command line.
RunResult run_with(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = run(args, in, out, err);
  return {status, out.str(), err.str()};
}

TEST(CliArgs, Defaults) {
  Options options;
  std::string error;
  EXPECT_EQ(parse({}, options, error), Command::Run);
  EXPECT_EQ(options.mode, Mode::Play);
  EXPECT_DOUBLE_EQ(options.seconds, 0.8);
  EXPECT_EQ(options.evaluation, 0);
  EXPECT_FALSE(options.randomize);
  EXPECT_FALSE(options.quiet);
  EXPECT_FALSE(options.position_given);
}

TEST(CliArgs, ModesLevelsAndSwitches) {
  Options options;
  std::string error;
  // Values come both as the next argument and after an equals sign. The evaluation is stored as an
  // index: dumb is 2, average 1 and the default 0.
  EXPECT_EQ(parse({"--mode", "win", "--seconds", "2.5", "--eval=dumb", "--randomize", "--quiet",
                   "--independent", "4453"},
                  options, error),
            Command::Run);
  EXPECT_EQ(options.mode, Mode::Win);
  EXPECT_DOUBLE_EQ(options.seconds, 2.5);
  EXPECT_TRUE(options.seconds_given);
  EXPECT_EQ(options.evaluation, 2);
  EXPECT_TRUE(options.randomize);
  EXPECT_TRUE(options.quiet);
  EXPECT_TRUE(options.independent);
  EXPECT_TRUE(options.position_given);
  EXPECT_EQ(options.position, "4453");

  const std::pair<const char*, double> levels[] = {{"beginner", 0.0},
                                                   {"intermediate", 0.8},
                                                   {"expert", 3.0},
                                                   {"master", 30.0},
                                                   {"infinite", 860000.0}};
  // A level is a name for a time limit: after parsing it shows up in options.seconds, from 0 for
  // beginner to 860000 for infinite.
  for (const auto& [name, seconds] : levels) {
    EXPECT_EQ(parse({"--level", name}, options, error), Command::Run) << name;
    EXPECT_DOUBLE_EQ(options.seconds, seconds) << name;
  }
  EXPECT_EQ(parse({"--mode=values", "--eval", "average", "-"}, options, error), Command::Run);
  EXPECT_EQ(options.mode, Mode::Values);
  EXPECT_EQ(options.evaluation, 1);
  EXPECT_FALSE(options.position_given);
  EXPECT_EQ(parse({"--help"}, options, error), Command::Help);
  EXPECT_EQ(parse({"bench"}, options, error), Command::Bench);
}

TEST(CliArgs, Errors) {
  Options options;
  std::string error;
  const std::vector<std::vector<std::string>> bad = {
      {"--mode", "fast"},
      {"--mode"},
      {"--level", "grandmaster"},
      {"--seconds", "-1"},
      {"--seconds", "abc"},
      {"--eval", "clever"},
      {"--level", "expert", "--seconds", "1"},
      {"--mode", "values", "--level", "master"},
      {"--frobnicate"},
      {"44", "55"},
      {"bench", "--quiet"},
  };
  for (const auto& args : bad) {
    EXPECT_EQ(parse(args, options, error), Command::Error) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(CliMoves, LegalStringsBuildTheGrid) {
  Board board;
  EXPECT_EQ(parse_moves("", board), "");
  EXPECT_EQ(board.stones, 0);
  EXPECT_EQ(board.colour, 1);
  EXPECT_EQ(parse_moves("4453", board), "");
  EXPECT_EQ(board.stones, 4);
  EXPECT_EQ(board.colour, 1);
  // A cell's index is 6 times the column, counted from 0, plus the row from the bottom. For 4453
  // the stones go to cells 18, 19, 24 and 12 in that order, yellow as 1 and red as -1.
  EXPECT_EQ(board.grid[6 * 3 + 0], 1);   // yellow first
  EXPECT_EQ(board.grid[6 * 3 + 1], -1);  // red on top of it
  EXPECT_EQ(board.grid[6 * 4 + 0], 1);
  EXPECT_EQ(board.grid[6 * 2 + 0], -1);
  EXPECT_EQ(board.heights[3], 2);
  EXPECT_EQ(parse_moves("1", board), "");
  EXPECT_EQ(board.colour, -1);
}

TEST(CliMoves, ErrorsNameTheFirstBadCharacterOrMove) {
  Board board;
  // Places count from 1 and the first bad character ends the parse: in 4480 the 8 is named at
  // place 3 and the 0 after it is not mentioned.
  EXPECT_EQ(parse_moves("12x8", board), "bad character 'x' at place 3 (a move is a digit 1 to 7)");
  EXPECT_EQ(parse_moves("4480", board), "bad character '8' at place 3 (a move is a digit 1 to 7)");
  EXPECT_EQ(parse_moves("44 4", board),
            "bad character byte 0x20 at place 3 (a move is a digit 1 to 7)");
  EXPECT_EQ(parse_moves("1111111", board), "illegal move 1 at place 7: column 1 is full");
  // Yellow holds moves 1, 3, 5 and 7, all in column 1, which makes four upright, so move 8 is
  // illegal. Without it, as in the next check, each move is legal but no position is left to
  // search.
  EXPECT_EQ(parse_moves("15151515", board),
            "illegal move 5 at place 8: move 7 already completed four in a line");
  EXPECT_EQ(parse_moves("1515151", board),
            "the game is over: move 7 completed four in a line, so there is nothing to answer");
  // Horizontal and both diagonals.
  EXPECT_NE(parse_moves("1122334", board), "");
  // Yellow's stones at heights 1, 2, 3 and 4 in columns 1 to 4 make the rising diagonal with the
  // eleventh move. The next string is its mirror image, with column 7 for 1, 6 for 2 and so on.
  EXPECT_NE(parse_moves("12233434434", board), "");
  EXPECT_NE(parse_moves("76655454454", board), "");
  // The first ten moves of the rising diagonal: column 4 has three stones, so the line is still
  // open and the position is accepted.
  EXPECT_EQ(parse_moves("1223343443", board), "");
}

TEST(CliFormat, ResultLines) {
  Board board;
  ASSERT_EQ(parse_moves("444444", board), "");
  SearchSummary summary{};
  summary.value = 978;
  // The best move counts from 0 and is printed from 1, so 2 becomes 3; NO_MOVE is printed as 0.
  EXPECT_EQ(format_result("444444", board, Mode::Play, 2, summary), "444444 3 978");
  EXPECT_EQ(format_result("444444", board, Mode::Play, NO_MOVE, summary), "444444 0 978");
  EXPECT_EQ(format_result("444444", board, Mode::Win, 2, summary), "444444 win 3");
  // Win mode names a move when the value counts as a won game, as 978 does; 300 falls short of
  // that and gives nowin.
  summary.value = 300;
  EXPECT_EQ(format_result("444444", board, Mode::Win, 2, summary), "444444 nowin");
  // The sign runs against the side to move: 950 is a loss for it and -950 a win, while 300 and
  // -300 are still draws. Column 4 is called full because of its height on the board, whatever its
  // value.
  summary.column_values[0] = 950;
  summary.column_values[1] = -950;
  summary.column_values[2] = 0;
  summary.column_values[3] = -1;
  summary.column_values[4] = -1;  // a playable column whose value is -1 is not "full"
  summary.column_values[5] = 300;
  summary.column_values[6] = -300;
  EXPECT_EQ(format_result("444444", board, Mode::Values, 2, summary),
            "444444 loss win draw full draw draw draw");
  summary.stopped = true;  // --seconds ran out: the open columns are not draws
  EXPECT_EQ(format_result("444444", board, Mode::Values, 2, summary),
            "444444 loss win ? full ? ? ?");
  summary.stopped = false;
  // A forced move replaces the answer in values and win mode, even with the old column values
  // still in the summary. Play mode prints its usual move and value, and without a move the flag
  // has no effect.
  summary.forced = 1;
  EXPECT_EQ(format_result("444444", board, Mode::Values, 6, summary), "444444 forced 7");
  EXPECT_EQ(format_result("444444", board, Mode::Win, 6, summary), "444444 forced 7");
  summary.value = 0;
  EXPECT_EQ(format_result("444444", board, Mode::Play, 6, summary), "444444 7 0");
  EXPECT_EQ(format_result("444444", board, Mode::Win, NO_MOVE, summary), "444444 nowin");
  EXPECT_EQ(format_result("444444", board, Mode::Values, NO_MOVE, summary),
            "444444 full full full full full full full");
}

TEST(CliRun, BatchAnswersGoodLinesInOrderAndExitsTwo) {
  const auto result = run_with({"--quiet", "--level", "beginner"},
                               "4453\n12x\r\n  44  \n1515151\n444444\n1111111\n");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "4453 4 0\n44 4 0\n444444 3 0\n");
  EXPECT_EQ(result.err,
            "brantic-cli: line 2: \"12x\": bad character 'x' at place 3 (a move is a digit 1 "
            "to 7)\n"
            "brantic-cli: line 4: \"1515151\": the game is over: move 7 completed four in a "
            "line, so there is nothing to answer\n"
            "brantic-cli: line 6: \"1111111\": illegal move 1 at place 7: column 1 is full\n");
}

// A legal position is at most 42 moves long; a longer bad line is quoted only in part, so that
// a stray megabyte of input does not come back as a megabyte of error message.
TEST(CliRun, LongBadLinesAreQuotedInPart) {
  // The quote stops after 50 characters, here 7 digits and 43 fours, while a line of exactly 50 is
  // quoted whole. Column 4 gets a stone at place 4 and five more at places 8 to 12, so place 13
  // finds it full.
  const std::string fifty(50, '1');
  const auto result = run_with({"--quiet", "--mode", "solve", "-"},
                               "1234567" + std::string(1000000, '4') + "\n" + fifty + "\n");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "brantic-cli: line 1: \"1234567" + std::string(43, '4') +
                            "...\": illegal move 4 at place 13: column 4 is full\n"
                            "brantic-cli: line 2: \"" +
                            fifty + "\": illegal move 1 at place 7: column 1 is full\n");
}

// A bad line's control bytes would act on the terminal the error is shown on.
TEST(CliRun, ControlBytesInBadLinesAreEscaped) {
  // The escape byte followed by [2J would clear a terminal. Control bytes come out as a backslash,
  // x and two hex digits; the printable [2J stays as typed.
  const auto result = run_with({"--quiet", "--mode", "solve", "-"}, "44\x1b[2J\x7f\x01\n");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err,
            "brantic-cli: line 1: \"44\\x1b[2J\\x7f\\x01\": bad character byte 0x1b at place 3 (a "
            "move is a digit 1 to 7)\n");
}

TEST(CliRun, ProgressGoesToTheErrorStream) {
  const auto result = run_with({"--mode", "values", "3464573265334433655674566422511122"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "3464573265334433655674566422511122 loss draw full full full full loss\n");
  EXPECT_EQ(result.err.rfind("depth 1: ", 0), 0u) << result.err;
  // The progress line has its own signs: = for a draw and - for a full column.
  EXPECT_NE(result.err.find("\ndone: loss  =  -  -  -  -  loss \n"), std::string::npos)
      << result.err;
  const auto quiet =
      run_with({"--mode", "values", "--quiet", "-"}, "3464573265334433655674566422511122\n");
  EXPECT_EQ(quiet.out, result.out);
  EXPECT_EQ(quiet.err, "");
}

TEST(CliRun, ForcedMovesAndWins) {
  auto result = run_with({"--quiet", "--mode", "win"},
                         "264211552556456411737344475\n154444233652425545313335227166\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "264211552556456411737344475 win 2\n154444233652425545313335227166 nowin\n");
  // Columns 1 to 6 are full: a forced move, answered without a search.
  for (const char* mode : {"values", "win"}) {
    result = run_with({"--quiet", "--mode", mode, "544445131211623551641334662563522362"});
    EXPECT_EQ(result.out, "544445131211623551641334662563522362 forced 7\n") << mode;
  }
  result = run_with({"--quiet", "544445131211623551641334662563522362"});
  EXPECT_EQ(result.out, "544445131211623551641334662563522362 7 0\n");
}

TEST(CliRun, HelpAndUsageErrors) {
  const auto help = run_with({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* text : {"--mode",
                           "--level",
                           "--seconds",
                           "--eval",
                           "--randomize",
                           "--quiet",
                           "--independent",
                           "bench",
                           "brantic.txt",
                           "vx.lrn",
                           "current directory",
                           "forced",
                           "solve",
                           "--book",
                           "--no-book",
                           "brantic.book",
                           "win N",
                           "--solver",
                           "review",
                           "9 5 mistake draw win 33",
                           "inaccuracy",
                           "blunder"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  const auto bad = run_with({"--mode", "fast"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("unknown mode 'fast'"), std::string::npos);
}

// Solve mode: the late position settles without a search; the earlier one needs the solver.
constexpr const char* SETTLED = "457216463657276423466213";
// A won or lost column is followed by the number of moves to the end, counting the one played
// there. Yellow wins at once in column 5, on the diagonal from the bottom of column 3 to the
// fourth row of column 6: win 1. After any other move red takes that same cell and completes the
// third row from column 4 to 7: loss 2.
constexpr const char* SETTLED_LINE =
    "457216463657276423466213 loss 2 loss 2 loss 2 loss 2 win 1 full loss 2";

TEST(CliSolve, OptionsAndTheirErrors) {
  Options options;
  std::string error;
  EXPECT_EQ(parse({"--mode", "solve", "--book", "my.book", "44"}, options, error), Command::Run);
  EXPECT_EQ(options.mode, Mode::Solve);
  EXPECT_EQ(options.book, "my.book");
  EXPECT_EQ(parse({"--mode=solve", "--no-book"}, options, error), Command::Run);
  EXPECT_TRUE(options.no_book);
  EXPECT_EQ(parse({"bench", "--solver"}, options, error), Command::BenchSolver);
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{"--book", "my.book"}, "--book and --no-book are for solve mode"},
      {{"--mode", "values", "--no-book"}, "--book and --no-book are for solve mode"},
      {{"--mode", "solve", "--book", "a", "--no-book"}, "give --book or --no-book, not both"},
      {{"--mode", "solve", "--book"}, "option --book needs a value"},
      {{"--mode", "solve", "--book="}, "--book needs a file name"},
      {{"--mode", "solve", "--level", "expert"}, "--level is for play mode"},
  };
  // Messages are matched by their beginning, so wording added after it does not matter. A missing
  // value and an empty one, as in --book=, are different errors.
  for (const auto& [args, message] : bad) {
    EXPECT_EQ(parse(args, options, error), Command::Error) << message;
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
  }
}

TEST(CliSolve, ResultLinesProgressAndBatch) {
  auto result = run_with({"--mode", "solve", "--no-book", SETTLED});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, std::string(SETTLED_LINE) + "\n");
  EXPECT_NE(result.err.find("solve: column 5 win 1\n"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("solve: column 6 full\n"), std::string::npos) << result.err;
  const std::string draw = "3464573265334433655674566422511122";
  result = run_with({"--mode", "solve", "--quiet", "--independent", "-"},
                    std::string(SETTLED) + "\n12x\n" + draw + "\n");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out,
            std::string(SETTLED_LINE) + "\n" + draw + " loss 8 draw full full full full loss 8\n");
  EXPECT_EQ(result.err.find("solve:"), std::string::npos);
  EXPECT_NE(result.err.find("line 2: \"12x\": bad character"), std::string::npos);
}

// A script sees what the marks see: every searched column's outcome, then the distances.
TEST(CliSolve, ProgressTellsEveryOutcomeBeforeAnyDistance) {
  const auto result = run_with({"--mode", "solve", "--no-book", "45143244313354"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "45143244313354 loss 22 loss 2 loss 22 loss 22 win 25 loss 12 loss 22\n");
  const std::string expected =
      "solve: column 2 loss 2\n"
      "solve: column 4 loss\n"
      "solve: column 3 loss\n"
      "solve: column 5 win\n"
      "solve: column 6 loss\n"
      "solve: column 1 loss\n"
      "solve: column 7 loss\n"
      "solve: column 5 win 25\n"
      "solve: column 4 loss 22\n"
      "solve: column 3 loss 22\n"
      "solve: column 6 loss 12\n"
      "solve: column 1 loss 22\n"
      "solve: column 7 loss 22\n";
  EXPECT_NE(result.err.find(expected), std::string::npos) << result.err;
}

TEST(CliSolve, BadBooksAreNamedOnceAndTheRunGoesOnWithoutThem) {
  { std::ofstream("not-a.book") << "this text is not a book, though it is long enough"; }
  // Two positions but one message: the refusal is reported once for the run. The status stays 0,
  // as the results are found without a book.
  const auto refused = run_with({"--mode", "solve", "--quiet", "--book", "not-a.book", "-"},
                                std::string(SETTLED) + "\n" + SETTLED + "\n");
  EXPECT_EQ(refused.status, 0);
  EXPECT_EQ(refused.out, std::string(SETTLED_LINE) + "\n" + SETTLED_LINE + "\n");
  EXPECT_EQ(refused.err, "brantic-cli: not-a.book: book refused: not a book file\n");
  const auto missing = run_with({"--mode", "solve", "--quiet", "--book", "none.book", SETTLED});
  EXPECT_EQ(missing.out, std::string(SETTLED_LINE) + "\n");
  EXPECT_EQ(missing.err, "brantic-cli: none.book: cannot open the book\n");
  // The default book, when there is none, is not missed aloud.
  std::istringstream in;
  std::ostringstream out, err;
  // The last argument names the default book. A missing book is reported when --book asked for it,
  // as above, and passed over in silence here.
  EXPECT_EQ(run({"--mode", "solve", "--quiet", SETTLED}, in, out, err, "none.book"), 0);
  EXPECT_EQ(out.str(), std::string(SETTLED_LINE) + "\n");
  EXPECT_EQ(err.str(), "");
  std::remove("not-a.book");
}

// Input that gives out with a read error, as standard input redirected from a folder does.
class FailingInput : public std::streambuf {
 public:
  // The get area points into text_, so the text is moved into the member before setg takes its
  // addresses, and must not change afterwards.
  explicit FailingInput(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  // Called once the stored text is used up. The istream catches the exception and sets badbit,
  // which lets a reader tell this from an ordinary end of input, where eofbit is set.
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string text_;
};

// Review mode: yellow's four in column 1 after red failed to block it.
constexpr const char* FOUR_GAME = "1212121";
constexpr const char* FOUR_GAME_LINES =
    "1 1 blunder loss 40 win 41\n"
    "2 2 best win 39 win 39\n"
    "3 1 best loss 38 loss 38\n"
    "4 2 inaccuracy win 39 win 37\n"
    "5 1 best loss 38 loss 38\n"
    "6 2 blunder loss 2 win 37\n"
    "7 1 best win 1 win 1\n";

TEST(CliReview, OptionsAndTheirErrors) {
  Options options;
  std::string error;
  EXPECT_EQ(parse({"--mode", "review", "--book", "my.book", "44"}, options, error), Command::Run);
  EXPECT_EQ(options.mode, Mode::Review);
  EXPECT_EQ(parse({"--mode=review", "--no-book", "--seconds", "2"}, options, error), Command::Run);
  EXPECT_TRUE(options.no_book);
  EXPECT_EQ(parse({"--mode", "review", "--level", "expert"}, options, error), Command::Error);
  EXPECT_EQ(error.rfind("--level is for play mode", 0), 0u) << error;
}

TEST(CliReview, AFinishedGameIsJudgedMoveByMoveAndAMoveAfterItsFourIsRefused) {
  auto result = run_with({"--mode", "review", "--book", BOOK_FILE, FOUR_GAME});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, FOUR_GAME_LINES);
  EXPECT_NE(result.err.find("review: move 1 column 4 win 41\n"), std::string::npos);
  EXPECT_NE(result.err.find("review: move 7 column 1 win 1\n"), std::string::npos);
  result = run_with({"--mode", "review", "--book", BOOK_FILE, "12121211"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "brantic-cli: position: \"12121211\": illegal move 1 at place 8: move 7 already "
            "completed four in a line\n");
}

TEST(CliReview, ABatchEndsEachGamesLinesWithABlankLineAndSkipsBadLines) {
  const auto result = run_with({"--mode", "review", "--quiet", "--book", BOOK_FILE, "-"},
                               std::string(FOUR_GAME) + "\n12x\n\n4453\n1111111\n");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, std::string(FOUR_GAME_LINES) + "\n" + "\n" +
                            "1 4 best win 41 win 41\n"
                            "2 4 best loss 40 loss 40\n"
                            "3 5 blunder loss 38 win 39\n"
                            "4 3 best win 37 win 37\n\n");
  EXPECT_EQ(result.err.find("review:"), std::string::npos);
  EXPECT_NE(result.err.find("line 2: \"12x\": bad character 'x' at place 3"), std::string::npos);
  EXPECT_NE(result.err.find("line 5: \"1111111\": illegal move 1 at place 7: column 1 is full"),
            std::string::npos);
}

TEST(CliRun, AReadErrorOnTheInputIsReportedNotTakenForItsEnd) {
  FailingInput failing(std::string(SETTLED) + "\n");
  std::istream in(&failing);
  std::ostringstream out, err;
  EXPECT_EQ(run({"--mode", "solve", "--quiet", "--no-book"}, in, out, err), 2);
  EXPECT_EQ(out.str(), std::string(SETTLED_LINE) + "\n");
  EXPECT_EQ(err.str(), "brantic-cli: standard input: read error\n");
}

TEST(CliSolve, BenchSolverSignature) {
  std::ostringstream out;
  EXPECT_EQ(run_solver_bench(out), 112536u);
  EXPECT_NE(out.str().find("bench solver: 112536 nodes, "), std::string::npos) << out.str();
}

// The killers the first line leaves make the second line's search pick another of its equally
// lost columns; under --independent each line gets what it gets alone, so the batch split into
// single lines gives the same result lines.
TEST(CliRun, IndependentLinesAnswerAsIfAlone) {
  const std::string batch = "4572773143747534432161\n6322636612752134361355\n";
  // Earlier tests in the same process can leave search state behind; clearing it keeps the batch
  // result from depending on which tests ran before.
  forget_earlier_searches();
  EXPECT_EQ(run_with({"--quiet", "--level", "beginner"}, batch).out,
            "4572773143747534432161 1 -100\n6322636612752134361355 1 -999\n");
  const std::vector<std::string> independent = {"--quiet", "--level", "beginner", "--independent"};
  const auto whole = run_with(independent, batch);
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.out, "4572773143747534432161 1 -100\n6322636612752134361355 4 -999\n");
  std::istringstream lines(batch);
  std::string pieces;
  for (std::string line; std::getline(lines, line);) pieces += run_with(independent, line).out;
  EXPECT_EQ(pieces, whole.out);
}

// Status lines without their time and speed, which vary from run to run.
std::string without_times(const std::string& progress) {
  std::istringstream lines(progress);
  std::string line, kept;
  while (std::getline(lines, line)) kept += line.substr(0, line.find(" time ")) + '\n';
  return kept;
}

// The noise does not run on from one position to the next. The move ordering hints that a batch
// does carry over are put back before each search, so only the noise could differ.
TEST(CliRun, RandomizeStartsAfreshForEachPosition) {
  Options options;
  options.randomize = true;
  options.seconds = BEGINNER_SECONDS;
  Board board;
  ASSERT_EQ(parse_moves("4453", board), "");
  const auto search = [&] {
    root_best_move = 0;
    for (Bitboard& killer : killers) killer = 0;
    std::ostringstream progress;
    const std::string result = analyse("4453", board, options, &progress);
    return result + '\n' + without_times(progress.str());
  };
  // Shared by the whole process, so it is set back to stdout at the end; the checks in between use
  // EXPECT, which does not leave the test early.
  done_output = nullptr;
  const std::string alone = search();
  // The second and third searches start after noise has been drawn; a generator that simply ran on
  // could give them other results.
  EXPECT_EQ(search(), alone);
  EXPECT_EQ(search(), alone);
  done_output = stdout;
}

// Run under ThreadSanitizer: the timer thread sets the abort flag while the search reads it.
TEST(CliThreads, SecondsStopValuesModeThroughTheAbortFlag) {
  const auto start = std::chrono::steady_clock::now();
  const auto result = run_with({"--mode", "values", "--seconds", "0.3", "--quiet", "4"});
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "4 ? ? ? ? ? ? ?\n");
  // The bound is far above the 0.3 seconds asked for, which leaves room for a slow or instrumented
  // build to notice the flag and wind down.
  EXPECT_LT(seconds, 20.0);
}

TEST(CliThreads, SecondsStopSolveModeThroughTheAbortFlag) {
  // No book may take part, so the answer rests on the solver alone, which settles none of the
  // seven columns in 0.2 seconds.
  const auto result =
      run_with({"--mode", "solve", "--no-book", "--quiet", "--seconds", "0.2", "44"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "44 ? ? ? ? ? ? ?\n");
}

TEST(CliThreads, SecondsStopReviewModeThroughTheAbortFlag) {
  const auto result =
      run_with({"--mode", "review", "--no-book", "--quiet", "--seconds", "0.2", "44"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "1 4 ? ? ?\n2 4 ? ? ?\n");
}

TEST(CliThreads, SecondsStopSearchWin) {
  // The empty first line is a position too, the empty board, and its result line starts with the
  // blank that follows an empty move string. Running out of time reads as nowin here, not as
  // question marks.
  const auto result = run_with({"--mode", "win", "--seconds", "0.2", "-"}, "\n44\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, " nowin\n44 nowin\n");
  EXPECT_NE(result.err.find("no win found"), std::string::npos);
}

}  // namespace
}  // namespace brantic::cli
