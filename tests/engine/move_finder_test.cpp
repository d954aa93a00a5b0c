// The forced-move rule, the stop rule, the two analysis modes and the learn rule.
#include "engine/move_finder.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data_folder.h"
#include "engine/learn_file.h"
#include "engine/search.h"
#include "engine/search_log.h"
#include "engine/status_text.h"
#include "engine/tables.h"
#include "engine/threats.h"
#include "scratch_folder.h"
#include "tests/engine/test_positions.h"

namespace brantic {
namespace {

using Grid = std::array<int, 42>;

using testing::grid_from_moves;

// Columns given bottom to top: 'o' yellow, 'x' red, anything else (or past the end) empty.
Grid grid_from_columns(const std::vector<std::string>& columns) {
  Grid grid{};
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 6 && r < static_cast<int>(columns[c].size()); ++r) {
      if (columns[c][r] == 'o') grid[6 * c + r] = 1;
      if (columns[c][r] == 'x') grid[6 * c + r] = -1;
    }
  return grid;
}

std::string read_file(const char* name, bool text = false) {
  std::ifstream in(name, text ? std::ios::in : std::ios::in | std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void collect(const char* line, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(line);
}

// Collects the lines and sets the abort flag once a line begins with the trigger, the way Play
// stops a search from the window thread between two of its lines.
struct AbortAfter {
  std::vector<std::string>* lines;
  std::atomic<int>* flag;
  std::string trigger;
};

void collect_then_abort(const char* line, void* context) {
  auto& abort_after = *static_cast<AbortAfter*>(context);
  abort_after.lines->push_back(line);
  if (std::string(line).rfind(abort_after.trigger, 0) == 0) abort_after.flag->store(1);
}

// Each test runs in a directory of its own, so that the engine's files are its alone.
class MoveFinderTest : public testing::ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    init_tables();  // the first call of the process empties the log here
    std::filesystem::remove(SEARCH_LOG_FILE);
    done_output = nullptr;
    status_listen(status_, collect, &lines_);
  }
  void TearDown() override {
    done_output = stdout;
    ScratchFolderTest::TearDown();
  }

  int find(const Grid& grid, int colour, double seconds, int search_win = 0, int values = 0) {
    lines_.clear();
    return findmove(grid.data(), colour, seconds, &status_, &abort_, search_win, 0, 0, values, 0);
  }
  int find_moves(const std::string& moves, double seconds, int search_win = 0, int values = 0) {
    int colour;
    const Grid grid = grid_from_moves(moves, &colour);
    return find(grid, colour, seconds, search_win, values);
  }
  bool wrote_nothing() {
    return !std::filesystem::exists(SEARCH_LOG_FILE) && !std::filesystem::exists(LEARN_FILE);
  }
  std::vector<std::int32_t> learn_values() {
    const std::string bytes = read_file(LEARN_FILE);
    EXPECT_EQ(bytes.size() % 20, 0u);
    std::vector<std::int32_t> values;
    for (std::size_t at = 16; at + 4 <= bytes.size(); at += 20) {
      std::uint32_t v = 0;
      for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
      values.push_back(static_cast<std::int32_t>(v));
    }
    return values;
  }

  // The search is aborted right after it publishes a line beginning with trigger.
  void abort_after(const std::string& trigger) {
    abort_after_ = {&lines_, &abort_, trigger};
    status_listen(status_, collect_then_abort, &abort_after_);
  }

  StatusText status_;
  std::atomic<int> abort_{0};
  AbortAfter abort_after_{};
  std::vector<std::string> lines_;
};

// A drawn position with 12 empty squares and no threat at the root.
constexpr const char* DRAWN_12 = "154444233652425545313335227166";

TEST_F(MoveFinderTest, FullBoardIsForcedWithNoColumnAndWritesNothing) {
  const Grid grid =
      grid_from_columns({"oxxoox", "ooxxoo", "xxooxx", "xooxxo", "oxxoox", "xooxxo", "xoxoxo"});
  EXPECT_EQ(find(grid, 1, 0.8), NO_MOVE);
  EXPECT_EQ(status_read(status_), "forced move");
  EXPECT_EQ(lines_, std::vector<std::string>{"forced move"});
  EXPECT_TRUE(last_search.forced);
  EXPECT_TRUE(wrote_nothing());
}

TEST_F(MoveFinderTest, OneColumnPlayableIsForced) {
  const Grid grid =
      grid_from_columns({"oxxoox", "ooxxoo", "xxoox", "xooxxo", "oxxoox", "xooxxo", "xoxoxo"});
  EXPECT_EQ(find(grid, -1, 0.8), 2);
  EXPECT_EQ(lines_, std::vector<std::string>{"forced move"});
  EXPECT_TRUE(wrote_nothing());
}

// Columns 0-4 full; red may win on the move in column 5 (row 3), but both playable squares lie
// below a yellow threat: (5,4) from yellow on row 4 and (6,3) from the rising diagonal.
Grid below_yellow_threats() {
  return grid_from_columns({"xxxxxx", "xxxxxx", "xoxxoo", "oxoxoo", "xoxxox", "xxo", "xx"});
}

TEST_F(MoveFinderTest, RedBelowYellowThreatsIsForcedToTheHighestColumn) {
  EXPECT_EQ(find(below_yellow_threats(), -1, 0.8), 6);
  EXPECT_EQ(status_read(status_), "forced move");
  EXPECT_TRUE(wrote_nothing());
}

TEST_F(MoveFinderTest, YellowBelowRedThreatsIsForcedToTheHighestColumn) {
  Grid grid = below_yellow_threats();
  for (int& cell : grid) cell = -cell;
  EXPECT_EQ(find(grid, 1, 0.8), 6);
  EXPECT_EQ(status_read(status_), "forced move");
  EXPECT_TRUE(wrote_nothing());
}

TEST_F(MoveFinderTest, SameSideBelowOwnThreatsIsNotForced) {
  // Yellow to move: the squares above are yellow's own threats, not red's.
  const int result = find(below_yellow_threats(), 1, 0.8);
  EXPECT_NE(status_read(status_), "forced move");
  EXPECT_GE(result, 5);
  EXPECT_TRUE(std::filesystem::exists(SEARCH_LOG_FILE));
}

TEST_F(MoveFinderTest, PlayableSquareInTheTopRowBreaksTheRule) {
  // Column 5 lies below the yellow threat (5,4); column 6 is playable in row 5.
  const Grid grid =
      grid_from_columns({"xxxxxx", "xxxxxx", "xoxxoo", "oxoxoo", "xoxxox", "xxo", "xoxox"});
  find(grid, -1, 0.8);
  EXPECT_NE(status_read(status_), "forced move");
  EXPECT_FALSE(last_search.forced);
}

TEST_F(MoveFinderTest, ZeroSecondsSearchesDepthsOneAndThree) {
  find_moves("4453", 0.0);
  ASSERT_EQ(lines_.size(), 2u);
  EXPECT_EQ(lines_[0].rfind("depth 1/", 0), 0u) << lines_[0];
  EXPECT_EQ(lines_[1].rfind("depth 3/", 0), 0u) << lines_[1];
}

// A limit that any time at all exceeds ends the search after depth 1, however fast the machine;
// without the time limit this position runs to depth 11.
TEST_F(MoveFinderTest, TimeLimitIsLookedAtAfterEachIteration) {
  find_moves(DRAWN_12, std::numeric_limits<double>::denorm_min());
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0].rfind("depth 1/", 0), 0u) << lines_[0];
}

TEST_F(MoveFinderTest, OwnFourOnTheMoveSearchesDepthOneAndTakesTheHighestColumn) {
  // Yellow to move completes four in column 3 (row 0) and in column 6 (vertical).
  const Grid grid = grid_from_columns({"ox", "ox", "ox", "", "x", "x", "ooo"});
  EXPECT_EQ(find(grid, 1, 30.0), 6);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0].rfind("depth 1/0 move 7 value 1000 nodes 1 time ", 0), 0u) << lines_[0];
  EXPECT_EQ(last_search.value, 1000);
  EXPECT_FALSE(std::filesystem::exists(LEARN_FILE));  // 1000 is outside 901..990
}

TEST_F(MoveFinderTest, OpponentFourOnlySearchesDepthOne) {
  // Red to move; only yellow can complete four (column 3, row 0).
  const Grid grid = grid_from_columns({"o", "o", "o", "", "x", "x", ""});
  find(grid, -1, 30.0);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0].rfind("depth 1/", 0), 0u);
}

TEST_F(MoveFinderTest, DecidedValueStopsAndGoesIntoTheLearnFile) {
  EXPECT_EQ(find_moves("6514322243", 30.0), 2);
  ASSERT_FALSE(lines_.empty());
  for (std::size_t i = 0; i + 1 < lines_.size(); ++i)
    EXPECT_EQ(lines_[i].find("value 9"), std::string::npos) << lines_[i];
  EXPECT_NE(lines_.back().find(" value 978 "), std::string::npos) << lines_.back();
  EXPECT_EQ(lines_.back().rfind("depth 19/", 0), 0u) << lines_.back();
  EXPECT_EQ(learn_values(), std::vector<std::int32_t>{978});
  const std::string record = read_file(LEARN_FILE);
  int colour;
  const Grid grid = grid_from_moves("6514322243", &colour);
  const Position pos = position_from_grid(grid.data(), colour);
  const auto expected = encode_learn_record({pos.yellow, pos.red, 978});
  EXPECT_EQ(record, std::string(expected.begin(), expected.end()));
}

TEST_F(MoveFinderTest, DrawRuleStoresZeroAfterDepthEleven) {
  find_moves(DRAWN_12, 860000.0);
  ASSERT_EQ(lines_.size(), 6u);  // depths 1, 3, ..., 11; the loop ends with depth 13
  for (std::size_t i = 0; i < lines_.size(); ++i)
    EXPECT_EQ(lines_[i].rfind("depth " + std::to_string(2 * i + 1) + "/", 0), 0u);
  EXPECT_EQ(learn_values(), std::vector<std::int32_t>{0});
  EXPECT_EQ(last_search.value, 0);
  EXPECT_EQ(last_search.depth, 13);
}

TEST_F(MoveFinderTest, ShallowDrawStoresNothing) {
  find_moves(DRAWN_12, 0.0);  // depths 1 and 3 only
  EXPECT_EQ(lines_.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(LEARN_FILE));
}

TEST_F(MoveFinderTest, NormalLineFormat) {
  find_moves("4453", 0.0);
  ASSERT_EQ(lines_.size(), 2u);
  char move[8], value[16], nodes[32], time[32], hash[32], rate[32];
  int depth, ply;
  EXPECT_EQ(std::sscanf(lines_[1].c_str(),
                        "depth %d/%d move %7s value %15s nodes %31s time %31s "
                        "hash %31s %31s",
                        &depth, &ply, move, value, nodes, time, hash, rate),
            8)
      << lines_[1];
  EXPECT_EQ(depth, 3);
  EXPECT_EQ(std::string(rate).substr(std::string(rate).size() - 4), "kN/s");
  const std::string log = read_file(SEARCH_LOG_FILE, true);
  EXPECT_NE(log.find("\ndepth 1/"), std::string::npos);
  EXPECT_NE(log.find("\ndepth 3/"), std::string::npos);
}

TEST_F(MoveFinderTest, SearchWinWithoutWinRunsToTheEmptySquares) {
  find_moves(DRAWN_12, 8600000.0, 1);
  ASSERT_EQ(lines_.size(), 6u);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string& line = lines_[i];
    EXPECT_EQ(line.rfind("depth " + std::to_string(2 * i + 1) + "/", 0), 0u) << line;
    EXPECT_NE(line.find(" time "), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 15), "s: no win found") << line;
  }
}

// A depth cut short by Play proved nothing: here the flag is up from the start, so the first
// depth is the one cut short.
TEST_F(MoveFinderTest, SearchWinStoppedByAbortSaysStopped) {
  abort_.store(1);
  find_moves(DRAWN_12, 8600000.0, 1);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0].rfind("stopped: depth 1/", 0), 0u) << lines_[0];
  EXPECT_EQ(lines_[0].find("win"), std::string::npos) << lines_[0];
  EXPECT_TRUE(last_search.stopped);
  abort_.store(0);
}

TEST_F(MoveFinderTest, SearchWinFindsAWin) {
  // No threat at the root; the oracle's only winning column is 2.
  const int result = find_moves("264211552556456411737344475", 8600000.0, 1);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(lines_.size(), 7u);  // depths 1 to 13
  for (std::size_t i = 0; i + 1 < lines_.size(); ++i)
    EXPECT_EQ(lines_[i].substr(lines_[i].size() - 15), "s: no win found") << lines_[i];
  const std::string& last = lines_.back();
  EXPECT_EQ(last.rfind("depth 13/", 0), 0u) << last;
  EXPECT_EQ(last.substr(last.size() - 15), "s: win found: 2") << last;
  EXPECT_GT(last_search.value, 300);
}

TEST_F(MoveFinderTest, ValuesModeOnAFixtureWithNineEmptySquares) {
  // Columns 2 to 6 (1-based) are full; the oracle gives 0 for columns 1 and 7.
  find_moves("443533534334575245264222772566666", 8600000.0, 0, 1);
  const std::vector<std::string> expected = {
      "depth 1: ?  -  -  -  -  -  ? ", "depth 3: ?  -  -  -  -  -  ? ",
      "depth 5: ?  -  -  -  -  -  ? ", "depth 7: ?  -  -  -  -  -  ? ",
      "depth 9: ?  -  -  -  -  -  ? ", "done: =  -  -  -  -  -  = "};
  EXPECT_EQ(lines_, expected);
  EXPECT_EQ(learn_values(), std::vector<std::int32_t>{0});  // 9 empty squares: a draw record
}

TEST_F(MoveFinderTest, ValuesModeMarksAFailedWindowAndStoresNothingWithEightEmpty) {
  // Oracle: columns 1 and 7 lose, column 2 draws, the rest are full.
  find_moves("3464573265334433655674566422511122", 8600000.0, 0, 1);
  ASSERT_FALSE(lines_.empty());
  EXPECT_EQ(lines_.back(), "done: loss  =  -  -  -  -  loss ");
  EXPECT_FALSE(std::filesystem::exists(LEARN_FILE));
  const std::string log = read_file(SEARCH_LOG_FILE, true);
  // A failed-high window leaves "+" before an iteration line of the reduced depth.
  EXPECT_NE(log.find("+\ndepth 6/"), std::string::npos) << log;
  EXPECT_EQ(last_search.column_values[2], -1);
  EXPECT_GT(last_search.column_values[0], 300);
}

// A window that fails low is marked "-" and searched again with the full window, so each column
// ends with the value a fresh full search of the position after its move gives, not a bound.
TEST_F(MoveFinderTest, ValuesModeSearchesAFailedWindowAgain) {
  constexpr const char* moves = "72121567233171271126575375536245";  // 10 empty squares
  find_moves(moves, 8600000.0, 0, 1);
  const std::string log = read_file(SEARCH_LOG_FILE, true);
  EXPECT_NE(log.find("-\ndepth "), std::string::npos) << log;
  const SearchSummary analysed = last_search;

  int colour;
  const Grid grid = grid_from_moves(moves, &colour);
  Position pos = position_from_grid(grid.data(), colour);
  const Bitboard playable = playable_squares(pos);
  const int empty = SQUARES - bit_count(occupied(pos));
  for (int c = 0; c < COLUMNS; ++c) {
    const Bitboard move = playable & COLUMN_MASK[c];
    if (!move) {
      EXPECT_EQ(analysed.column_values[c], -1) << c;
      continue;
    }
    make_move(pos, move);
    compute_threats(pos);
    prepare_search(pos);
    EXPECT_EQ(analysed.column_values[c], alphabeta(&pos, empty - 1, -1000, 1000)) << c;
    unmake_move(pos, move);
  }
  EXPECT_EQ(analysed.column_values[2], -995);  // a win in five plies, not a bound on it
}

TEST_F(MoveFinderTest, ValuesModeShowsAWinOnTheMoveFromTheFirstPass) {
  // Yellow to move completes four in column 4 (index 3); column 7 is full.
  const Grid grid = grid_from_columns({"ox", "ox", "ox", "", "x", "", "xoxoxo"});
  find(grid, 1, 8600000.0, 0, 1);
  ASSERT_FALSE(lines_.empty());
  EXPECT_EQ(lines_[0].rfind("depth 1: ", 0), 0u);
  std::istringstream cells(lines_[0].substr(8));
  std::vector<std::string> tokens{std::istream_iterator<std::string>(cells),
                                  std::istream_iterator<std::string>()};
  ASSERT_EQ(tokens.size(), 7u) << lines_[0];
  EXPECT_EQ(tokens[3], "win") << lines_[0];
  EXPECT_EQ(tokens[6], "-") << lines_[0];
  EXPECT_EQ(lines_[0].substr(lines_[0].size() - 3), " - ");
  EXPECT_EQ(last_search.column_values[3], -1000);
}

TEST_F(MoveFinderTest, AbortBeforeTheFirstIteration) {
  abort_.store(1);
  root_best_move = 0;
  EXPECT_EQ(find_moves("4453", 30.0), NO_MOVE);  // nothing ever recorded: 10
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0].rfind("depth 1/0 move 11 value 0 nodes 1 time ", 0), 0u) << lines_[0];
  EXPECT_NE(lines_[0].find(" hash 0.0 "), std::string::npos) << lines_[0];
  abort_.store(0);
}

TEST_F(MoveFinderTest, AbortKeepsALegalColumn) {
  // An earlier call's best move in column 4 (index 3), which is now full.
  root_best_move = square_bit(3, 2);
  abort_.store(1);
  EXPECT_EQ(find_moves("444444", 30.0), 2);  // the first playable of 3, 2, 4, 1, 5, 0, 6
  root_best_move = square_bit(5, 0);
  EXPECT_EQ(find_moves("444444", 30.0), 5);  // a playable column is kept
  abort_.store(0);
}

// Stopped after a pass, a run shows what the completed passes decided, with the open columns
// as " ? ", and is neither reported as done nor learnt as a draw.
TEST_F(MoveFinderTest, ValuesModeStoppedByAbortClaimsNothing) {
  struct Case {
    Grid grid;
    int colour;
    const char* trigger;
  };
  int colour;
  const Grid nine_empty = grid_from_moves("443533534334575245264222772566666", &colour);
  const Case cases[] = {
      {nine_empty, colour, "depth 3:"},  // finished, it writes "done: =  -  ... = " and learns
      {grid_from_columns({"ox", "ox", "ox", "", "x", "", "xoxoxo"}), 1, "depth 1:"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(LEARN_FILE);
    abort_.store(0);
    abort_after(c.trigger);
    find(c.grid, c.colour, 8600000.0, 0, 1);
    ASSERT_GE(lines_.size(), 2u);
    const std::string& last_pass = lines_[lines_.size() - 2];
    EXPECT_EQ(last_pass.rfind(c.trigger, 0), 0u) << last_pass;
    EXPECT_EQ(lines_.back(), "stopped:" + last_pass.substr(std::string(c.trigger).size()));
    EXPECT_NE(lines_.back().find(" ? "), std::string::npos) << lines_.back();
    EXPECT_TRUE(last_search.stopped);
    EXPECT_FALSE(std::filesystem::exists(LEARN_FILE));
  }
  EXPECT_EQ(lines_.back(), "stopped: loss  loss  loss  win  loss  ?  - ");
  abort_.store(0);
}

TEST_F(MoveFinderTest, TheCallersFlagAndBufferAreLetGoOnReturn) {
  {
    std::atomic<int> flag{0};
    StatusText status;
    int colour;
    const Grid grid = grid_from_moves("4453", &colour);
    findmove(grid.data(), colour, 0.0, &status, &flag, 0, 0, 0, 0, 0);
    EXPECT_EQ(status_read(status).rfind("depth 3/", 0), 0u);
    EXPECT_NE(abort_ptr, &flag);
    EXPECT_EQ(status_buffer, nullptr);
  }
  ASSERT_NE(abort_ptr, nullptr);
  EXPECT_EQ(abort_ptr->load(), 0);
}

// A whole search writes its log and learn record into the data folder, wherever the current
// directory has gone since the folder was set.
TEST_F(MoveFinderTest, FilesFollowTheDataFolder) {
  const std::filesystem::path data = std::filesystem::absolute("data");
  std::filesystem::create_directory(data);
  std::filesystem::create_directory("elsewhere");
  set_data_folder(data.string());
  std::filesystem::current_path("elsewhere");
  find_moves("6514322243", 30.0);  // a decided search, so also a learn record
  set_data_folder("");
  EXPECT_TRUE(std::filesystem::is_empty("."));
  std::filesystem::current_path(data);
  const std::string log = read_file(SEARCH_LOG_FILE, true);
  EXPECT_EQ(log.rfind("\ny=", 0), 0u) << log;
  EXPECT_NE(log.find("\ndepth 19/"), std::string::npos) << log;
  EXPECT_EQ(learn_values(), std::vector<std::int32_t>{978});
  std::filesystem::current_path("..");
  EXPECT_TRUE(wrote_nothing());
}

TEST_F(MoveFinderTest, DoneGoesToTheChosenStream) {
  std::FILE* sink = std::fopen("done.txt", "w+");
  ASSERT_NE(sink, nullptr);
  done_output = sink;
  find_moves("4453", 0.0);
  find_moves(DRAWN_12, 0.0);
  std::rewind(sink);
  char text[32] = {};
  const std::size_t n = std::fread(text, 1, sizeof text - 1, sink);
  std::fclose(sink);
  done_output = nullptr;
  EXPECT_EQ(std::string(text, n), "\ndone\ndone");
}

TEST(MoveFinderColumns, ResultAndShownForms) {
  EXPECT_EQ(result_column(0), 10);
  EXPECT_EQ(shown_column(0), 11);
  EXPECT_EQ(result_column(square_bit(2, 0) | square_bit(5, 3)), 5);
  EXPECT_EQ(shown_column(square_bit(2, 0) | square_bit(5, 3)), 6);
  EXPECT_EQ(shown_column(square_bit(0, 0)), 1);
}

}  // namespace
}  // namespace brantic
