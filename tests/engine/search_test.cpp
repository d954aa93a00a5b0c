/*
 * Drives alphabeta directly, mostly one rule per test: scores, move order, counters and use of the
 * hash table, then its verdicts against solved positions. The search works on globals, so a test
 * first calls prepare_root, then overwrites the globals it wants to bend, such as ply, killers or
 * red_threats, and only then searches. Fake leaf evaluators count calls or record moves, which
 * makes the path of the search visible from outside.
 */
#include "engine/search.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/eval_cache.h"
#include "engine/threats.h"
#include "engine/transposition_table.h"
#include "test_positions.h"

namespace brantic {
namespace {

using testing::position_from_moves;

int leaf_calls = 0;
int constant_leaf(const Position*) {
  ++leaf_calls;
  return 42;
}

std::vector<int> visited_columns;
Bitboard visit_root = 0;
// Names the move that led to a leaf by taking away the stones in visit_root, so it fits only
// searches of one ply. Returning 0 for each leaf keeps a wide window open, so no cutoff hides a
// later move.
int recording_leaf(const Position* pos) {
  visited_columns.push_back(highest_column(occupied(*pos) & ~visit_root));
  return 0;
}

int counting_smart_leaf(const Position* pos) {
  ++leaf_calls;
  return smart_eval(pos);
}

// The root set-up the move finder makes before a search.
void prepare_root(const Position& pos, LeafEval eval = smart_eval) {
  compute_threats(pos);
  prepare_search(pos);
  leaf_eval = eval;
  leaf_calls = 0;
}

class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override { abort_ptr = &abort_flag; }
  void TearDown() override { abort_ptr = &abort_flag_off; }
  std::atomic<int> abort_flag{0};
  std::atomic<int> abort_flag_off{0};
};

TEST_F(SearchTest, WinOnTheMoveAtTheRootNamesEveryWinningSquare) {
  // Yellow's bottom row has gaps at columns 2 and 5: filling 2 joins 1 to 4, filling 5 joins 3 to
  // 6. The best move is thus a set of two bits, not a single square.
  Position pos{square_bit(1, 0) | square_bit(3, 0) | square_bit(4, 0) | square_bit(6, 0),
               square_bit(1, 1) | square_bit(3, 1) | square_bit(4, 1) | square_bit(6, 1), YELLOW};
  prepare_root(pos);
  EXPECT_EQ(alphabeta(&pos, 5, -1000, 1000), 1000);
  EXPECT_EQ(root_best_move, square_bit(2, 0) | square_bit(5, 0));
}

TEST_F(SearchTest, WinOnTheMoveDeeperScoresByPly) {
  Position pos{square_bit(1, 0) | square_bit(3, 0) | square_bit(4, 0), 0, YELLOW};
  prepare_root(pos);
  ply = 3;
  // A win found at ply 3 scores 1000 - 3 = 997, so quicker wins rank higher. The count of one node
  // shows that no child was visited.
  EXPECT_EQ(alphabeta(&pos, 5, -1000, 1000), 997);
  EXPECT_EQ(node_count, 1u);
  EXPECT_EQ(ply, 3);
}

TEST_F(SearchTest, FullBoardIsADrawBeforeAnyProbe) {
  Position pos{0, 0, YELLOW};
  prepare_root(pos);
  tt_store(current_key, 9, -1000, 1000, 500, 0);
  hash_hits = 0;
  // Fullness is judged by root_stones + ply, here 40 + 2 = 42 squares, and not by the stones in
  // pos, which is empty.
  root_stones = 40;
  ply = 2;
  EXPECT_EQ(alphabeta(&pos, 9, -1000, 1000), 0);
  EXPECT_EQ(hash_hits, 0u);
  EXPECT_EQ(max_ply, 2);
}

TEST_F(SearchTest, QuietHorizonReturnsTheLeafValueAndTouchesNothing) {
  Position pos = *position_from_moves("4453");
  prepare_root(pos, constant_leaf);
  root_best_move = square_bit(6, 0);
  killers[0] = square_bit(5, 0);
  EXPECT_EQ(alphabeta(&pos, 0, -1000, 1000), 42);
  EXPECT_EQ(leaf_calls, 1);
  EXPECT_EQ(root_best_move, square_bit(6, 0));
  EXPECT_EQ(killers[0], square_bit(5, 0));
  EXPECT_EQ(hash_hits + hash_misses, 0u);
}

TEST_F(SearchTest, HorizonExtendsThroughASingleForcedBlock) {
  Position pos{0, 0, YELLOW};
  prepare_root(pos, constant_leaf);
  // This square can be filled at once, so yellow must block it even at depth 0. The leaf is then
  // reached at ply 1 with red to move, and its 42 is negated on the way up.
  red_threats = square_bit(2, 0);
  EXPECT_EQ(alphabeta(&pos, 0, -1000, 1000), -42);
  EXPECT_EQ(node_count, 2u);
  EXPECT_EQ(max_ply, 1);
  EXPECT_EQ(leaf_calls, 1);
}

TEST_F(SearchTest, TwoThreatsToBlockLoseAfterSearchingTheBetterBlock) {
  Position pos{0, 0, YELLOW};
  prepare_root(pos, constant_leaf);
  // Yellow can stop just one of the two squares; red fills the other at ply 1 for 1000 - 1 = 999,
  // which is -999 for yellow. One block is searched, hence two nodes, and it still supplies a best
  // move though the game is lost.
  red_threats = square_bit(3, 0) | square_bit(4, 0);
  EXPECT_EQ(alphabeta(&pos, 3, -1000, 1000), -999);
  EXPECT_EQ(node_count, 2u);
  EXPECT_EQ(root_best_move, square_bit(3, 0));
}

TEST_F(SearchTest, EveryMoveBelowAnOpponentThreat) {
  Position pos{0, 0, YELLOW};
  prepare_root(pos, constant_leaf);
  red_threats = BOTTOM_ROW << 1;
  root_best_move = killers[0] = square_bit(6, 0);
  EXPECT_EQ(alphabeta(&pos, 1, -1000, 1000), -999);
  EXPECT_EQ(root_best_move, 0u);
  EXPECT_EQ(killers[0], 0u);
  // With no depth left this loss goes unnoticed and the leaf value stands.
  EXPECT_EQ(alphabeta(&pos, 0, -1000, 1000), 42);
}

TEST_F(SearchTest, MovesGoCentreFirstWithEdgesLast) {
  Position pos{0, 0, YELLOW};
  prepare_root(pos, recording_leaf);
  visit_root = 0;
  visited_columns.clear();
  killers[0] = 0;
  EXPECT_EQ(alphabeta(&pos, 1, -1000, 1000), 0);
  // The order follows the number of lines through each bottom square, 2, 3, 4, 6, 4, 3, 2 from
  // left to right, with ties going to the lower column.
  EXPECT_EQ(visited_columns, (std::vector<int>{3, 2, 4, 1, 5, 0, 6}));
}

TEST_F(SearchTest, EmptyBoardProbeGivesTheHashMoveIndexZero) {
  Position pos{0, 0, YELLOW};
  prepare_root(pos, recording_leaf);
  visit_root = 0;
  killers[0] = square_bit(6, 0);
  visited_columns.clear();
  alphabeta(&pos, 1, -1000, 1000);
  // The empty board's key of 0 passes for a stored entry whose move index is 0. That is column 3,
  // first in generated order, and it goes ahead of the killer in column 6.
  EXPECT_EQ(hash_hits, 1u);
  EXPECT_EQ(visited_columns, (std::vector<int>{3, 6, 2, 4, 1, 5, 0}));
}

// Yellow on column 0, red to move: no key of 0, so no hash move at the root.
class OneStoneTest : public SearchTest {
 protected:
  void SetUp() override {
    SearchTest::SetUp();
    prepare_root(pos, recording_leaf);
    visit_root = occupied(pos);
    visited_columns.clear();
  }
  Position pos{square_bit(0, 0), 0, RED};
};

TEST_F(OneStoneTest, FailLowKeepsTheFirstGeneratedMove) {
  killers[0] = square_bit(6, 0);
  // All leaves score 0, below alpha at 500, so no move raises alpha, and the real 0 is returned
  // rather than 500. The move kept is column 3, the first generated, although the killer in column
  // 6 was searched first.
  EXPECT_EQ(alphabeta(&pos, 1, 500, 600), 0);
  EXPECT_EQ(visited_columns.front(), 6);
  EXPECT_EQ(root_best_move, square_bit(3, 0));
  EXPECT_EQ(killers[0], square_bit(3, 0));
}

TEST_F(OneStoneTest, KillerLiftsAnEdgeMoveAboveTheLineCounts) {
  killers[0] = square_bit(6, 0);
  alphabeta(&pos, 1, -1000, 1000);
  EXPECT_EQ(visited_columns, (std::vector<int>{6, 3, 2, 4, 1, 5, 0}));
}

TEST_F(SearchTest, NullWindowFindsAForcedWin) {
  // Yellow has two neighbours on the bottom row. A third leaves both ends open, red can block only
  // one, and yellow wins at ply 2 for 1000 - 2 = 998.
  Position pos = *position_from_moves("4433");
  prepare_root(pos);
  EXPECT_GE(alphabeta(&pos, 3, 300, 301), 301);
  prepare_root(pos);
  EXPECT_EQ(alphabeta(&pos, 3, -1000, 1000), 998);
}

TEST_F(SearchTest, ExactEntryAtTheRootCutsWithoutWritingTheBestMove) {
  Position pos = *position_from_moves("44");
  prepare_root(pos);
  tt_store(current_key, 7, -1000, 1000, 12, 2);
  root_best_move = square_bit(0, 0);
  killers[0] = square_bit(1, 0);
  EXPECT_EQ(alphabeta(&pos, 5, -1000, 1000), 12);
  // After such a cut the best move is whatever stood there before, so a caller can't take it as
  // this search's answer.
  EXPECT_EQ(root_best_move, square_bit(0, 0));
  EXPECT_EQ(killers[0], square_bit(1, 0));
}

TEST_F(SearchTest, AbortedNodeIsCountedAndScoresZero) {
  Position pos = *position_from_moves("44");
  prepare_root(pos);
  abort_flag = 1;
  EXPECT_EQ(alphabeta(&pos, 9, -1000, 1000), 0);
  EXPECT_EQ(node_count, 1u);
  EXPECT_EQ(max_ply, 0);
}

TEST_F(SearchTest, SearchLeavesTheRootStateAsItWas) {
  std::mt19937 rng(7);
  for (int i = 0; i < 60; ++i) {
    Position pos = testing::random_position(4 + i % 30, rng);
    if (!playable_squares(pos)) continue;
    prepare_root(pos);
    const Position before = pos;
    const HashKey key = current_key;
    const Bitboard yellow_before = yellow_threats, red_before = red_threats;
    const int depth = 1 + i % 9;
    alphabeta(&pos, depth, -1000, 1000);
    EXPECT_EQ(pos.yellow, before.yellow);
    EXPECT_EQ(pos.red, before.red);
    EXPECT_EQ(pos.to_move, before.to_move);
    EXPECT_EQ(current_key, key);
    EXPECT_EQ(yellow_threats, yellow_before);
    EXPECT_EQ(red_threats, red_before);
    EXPECT_EQ(ply, 0);
  }
}

// Node counts of iterative deepening over the empty board, as the move finder runs it; they
// change only when the search's rules change.
TEST_F(SearchTest, EmptyBoardNodeCountsArePinned) {
  // One entry per odd depth from 1 to 13; the first is the root plus its seven moves. The test
  // resets nothing between depths, so later counts also depend on what earlier searches left
  // behind.
  const std::uint64_t expected[] = {8, 84, 576, 2225, 8500, 33382, 159538};
  Position pos{0, 0, YELLOW};
  prepare_root(pos);
  for (Bitboard& k : killers) k = 0;
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(alphabeta(&pos, 1 + 2 * i, -1000, 1000), 0);
    EXPECT_EQ(node_count, expected[i]) << "depth " << 1 + 2 * i;
  }
}

int sign_of_score(int score) {
  return (score > 0) - (score < 0);
}
// Only values beyond 300 either way count as decided: 998 gives 1, while 12 gives 0.
int sign_of_value(int value) {
  return (value > 300) - (value < -300);
}

// The solved positions ship with the tests; without them the oracle checks below would prove
// nothing, so their absence is a failure of its own.
TEST(OracleData, BothFilesArePresentAndFull) {
  for (const char* name : {"solved-positions.txt", "solved-quiet-positions.txt"}) {
    const std::string path = std::string(ORACLE_DIR) + "/" + name;
    EXPECT_GE(testing::read_oracle(path).size(), 300u)
        << "oracle data missing or short: " << path
        << " (the solved positions belong in tests/data/oracle)";
  }
}

// Solved positions with at most 14 empty squares, searched to the end of the game: the search's
// verdict for the position and for every column agrees with the solved score.
class OracleTest : public SearchTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OracleTest, FullDepthSearchAgreesWithSolvedScores) {
  const auto entries = testing::read_oracle(std::string(ORACLE_DIR) + "/" + GetParam());
  ASSERT_FALSE(entries.empty());
  int checked = 0;
  for (const auto& entry : entries) {
    // With as many plies as empty squares, a line ends in a four or a full board before the
    // horizon, so the leaf evaluator is not needed.
    const int empty = SQUARES - static_cast<int>(entry.moves.size());
    if (empty > 14) continue;
    Position pos = *position_from_moves(entry.moves);
    int best = -1000;
    for (const int score : entry.scores) best = std::max(best, score);
    prepare_root(pos, counting_smart_leaf);
    EXPECT_EQ(sign_of_value(alphabeta(&pos, empty, -1000, 1000)), sign_of_score(best))
        << entry.moves;
    for (int c = 0; c < COLUMNS; ++c) {
      const Bitboard move = playable_squares(pos) & COLUMN_MASK[c];
      if (!move) continue;
      Position child = pos;
      make_move(child, move);
      if (testing::has_four(child.yellow) || testing::has_four(child.red)) {
        EXPECT_GT(entry.scores[c], 0) << entry.moves << " column " << c + 1;
        continue;
      }
      // Key and threats belong to one root, so the child needs its own set-up.
      prepare_root(child, counting_smart_leaf);
      const int v = -alphabeta(&child, empty - 1, -1000, 1000);
      EXPECT_EQ(sign_of_value(v), sign_of_score(entry.scores[c]))
          << entry.moves << " column " << c + 1;
    }
    EXPECT_EQ(leaf_calls, 0);
    ++checked;
  }
  EXPECT_GT(checked, 90);
}

INSTANTIATE_TEST_SUITE_P(Oracle, OracleTest,
                         ::testing::Values("solved-positions.txt", "solved-quiet-positions.txt"));

}  // namespace
}  // namespace brantic
