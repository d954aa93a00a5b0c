// The quiet values search behind the board's column marks: the same values as the Game
// Theoretic Values level, no files written, and the next engine search untouched by it.
#include "engine/values_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/learn_file.h"
#include "engine/search_log.h"
#include "engine/tables.h"
#include "scratch_folder.h"
#include "tests/engine/test_positions.h"

namespace brantic {
namespace {

using Grid = std::array<int, 42>;

Grid grid_from_moves(const std::string& moves, int& colour) {
  return testing::grid_from_moves(moves, &colour);
}

struct Pass {
  int depth;
  std::array<int, COLUMNS> values;
};

void collect_pass(int depth, const int* values, void* context) {
  Pass pass{depth, {}};
  std::copy(values, values + COLUMNS, pass.values.begin());
  static_cast<std::vector<Pass>*>(context)->push_back(pass);
}

// Stops the search once the pass of this depth is in.
struct StopAt {
  int depth;
  std::atomic<int>* flag;
};

void stop_at(int depth, const int*, void* context) {
  const auto& stop = *static_cast<StopAt*>(context);
  if (depth >= stop.depth) stop.flag->store(1);
}

struct EngineMove {
  int column;
  int depth;
  std::uint64_t nodes;
  bool operator==(const EngineMove&) const = default;
};

void PrintTo(const EngineMove& move, std::ostream* out) {
  *out << "column " << move.column << " depth " << move.depth << " nodes " << move.nodes;
}

class ValuesAnalysisTest : public testing::ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    init_tables();
    done_output = nullptr;
  }
  void TearDown() override {
    done_output = stdout;
    ScratchFolderTest::TearDown();
  }

  ValuesResult analyse(const std::string& moves, ValuesPassListener listener = nullptr,
                       void* context = nullptr) {
    int colour;
    const Grid grid = grid_from_moves(moves, colour);
    return analyse_values(grid.data(), colour, 0, abort_, listener, context);
  }

  EngineMove engine_move(const std::string& moves, double seconds) {
    int colour;
    const Grid grid = grid_from_moves(moves, colour);
    const int column = findmove(grid.data(), colour, seconds, nullptr, nullptr, 0, 0, 0, 0, 0);
    return {column, last_search.depth, node_count};
  }

  std::atomic<int> abort_{0};
};

// Positions with few empty squares, so that the values search runs to its end at once.
constexpr const char* LOSS_DRAW_LOSS = "3464573265334433655674566422511122";
constexpr const char* DRAWN_12 = "154444233652425545313335227166";
constexpr const char* NINE_EMPTY = "443533534334575245264222772566666";

TEST_F(ValuesAnalysisTest, GivesTheValuesOfTheGameTheoreticValuesLevel) {
  for (const char* moves : {LOSS_DRAW_LOSS, DRAWN_12, NINE_EMPTY}) {
    int colour;
    const Grid grid = grid_from_moves(moves, colour);
    findmove(grid.data(), colour, 0, nullptr, nullptr, 0, 0, 0, 1, 0);
    const SearchSummary level = last_search;
    const ValuesResult quiet = analyse(moves);
    EXPECT_TRUE(quiet.finished) << moves;
    for (int c = 0; c < COLUMNS; ++c) EXPECT_EQ(quiet.column_values[c], level.column_values[c]);
  }
}

TEST_F(ValuesAnalysisTest, ReportsEveryPassWithItsDepth) {
  std::vector<Pass> passes;
  const ValuesResult result = analyse(NINE_EMPTY, collect_pass, &passes);
  std::vector<int> depths;
  for (const Pass& pass : passes) depths.push_back(pass.depth);
  EXPECT_EQ(depths, (std::vector<int>{1, 3, 5, 7, 9}));
  EXPECT_EQ(result.depth, 9);
  EXPECT_EQ(passes.back().values, result.column_values);
}

TEST_F(ValuesAnalysisTest, WritesNeitherTheLogNorTheLearnFile) {
  // The level itself writes a draw record for this position and logs it.
  const ValuesResult result = analyse(NINE_EMPTY);
  EXPECT_TRUE(result.finished);
  EXPECT_FALSE(std::filesystem::exists(SEARCH_LOG_FILE));
  EXPECT_FALSE(std::filesystem::exists(LEARN_FILE));
  int colour;
  const Grid grid = grid_from_moves(NINE_EMPTY, colour);
  findmove(grid.data(), colour, 0, nullptr, nullptr, 0, 0, 0, 1, 0);
  EXPECT_TRUE(std::filesystem::exists(SEARCH_LOG_FILE));
  EXPECT_EQ(std::filesystem::file_size(LEARN_FILE), std::uintmax_t{LEARN_RECORD_SIZE});
}

TEST_F(ValuesAnalysisTest, ValuesEveryColumnWhereTheForcedRuleWouldAnswer) {
  // Columns 1-5 full; red wins on the move in column 6, and both playable squares lie below a
  // yellow threat, so the level answers "forced move" without values.
  Grid grid{};
  const char* columns[COLUMNS] = {"xxxxxx", "xxxxxx", "xoxxoo", "oxoxoo", "xoxxox", "xxo", "xx"};
  for (int c = 0; c < COLUMNS; ++c)
    for (int r = 0; columns[c][r]; ++r) grid[6 * c + r] = columns[c][r] == 'o' ? 1 : -1;
  const ValuesResult result = analyse_values(grid.data(), -1, 0, abort_, nullptr, nullptr);
  EXPECT_TRUE(result.finished);
  EXPECT_LT(result.column_values[5], -300);  // a win for red
  EXPECT_GT(result.column_values[6], 300);   // yellow answers on top and wins
}

TEST_F(ValuesAnalysisTest, AStoppedSearchIsNotFinished) {
  StopAt stop{3, &abort_};
  const ValuesResult result = analyse(DRAWN_12, stop_at, &stop);
  EXPECT_FALSE(result.finished);
  EXPECT_EQ(result.depth, 3);
}

// The engine's move after an analysis, whole or stopped, is the move it makes without one: the
// same column at the same depth after the same number of nodes.
TEST_F(ValuesAnalysisTest, TheNextEngineMoveIsTheSameWithAndWithoutAnAnalysisBetween) {
  const auto sequence = [&](bool with_analysis, int stop_depth) {
    std::fill(std::begin(killers), std::end(killers), Bitboard{0});
    root_best_move = 0;
    engine_move("4453", 0);
    if (with_analysis) {
      abort_ = 0;
      StopAt stop{stop_depth, &abort_};
      analyse(LOSS_DRAW_LOSS, stop_at, &stop);
      abort_ = 0;
    }
    return engine_move(DRAWN_12, 8600000.0);
  };
  const EngineMove without = sequence(false, 0);
  EXPECT_EQ(sequence(true, 99), without);  // analysis to its end
  EXPECT_EQ(sequence(true, 3), without);   // analysis stopped after depth 3
}

TEST_F(ValuesAnalysisTest, LeavesTheMoveOrderingHintsAsItFoundThem) {
  engine_move("4453", 0);
  const EngineMemory before = save_engine_memory();
  analyse(DRAWN_12);
  const EngineMemory after = save_engine_memory();
  EXPECT_EQ(after.killers, before.killers);
  EXPECT_EQ(after.root_best_move, before.root_best_move);
  EXPECT_EQ(after.shown_move, before.shown_move);
  EXPECT_EQ(after.last_search.depth, before.last_search.depth);
}

}  // namespace
}  // namespace brantic
