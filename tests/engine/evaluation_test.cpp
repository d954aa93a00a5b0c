/*
 * Checks how a position gets its value without search: by counting stones and open threats, or by
 * solving the threat squares by row parity and caching the result. count_score and solve_threats
 * speak for yellow; average_eval and smart_eval turn that to the side to move, and dumb_eval has
 * the opposite sign of average_eval. smart_eval takes its threats from the globals yellow_threats
 * and red_threats, so a test can set them by hand over an empty board. The last tests follow the
 * cache through its generations up to the wrap of the counter.
 */
#include "engine/evaluation.h"

#include <gtest/gtest.h>

#include "engine/eval_cache.h"
#include "engine/random.h"
#include "engine/threat_solver.h"
#include "engine/threats.h"
#include "test_positions.h"

namespace brantic {
namespace {

// The noise switch, the threat globals and the cache outlive a test. A leftover threat would
// change smart_eval, and a leftover entry would answer in place of the solver.
class EvaluationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eval_cache_clear();
    eval_noise = 0;
    yellow_threats = red_threats = 0;
  }
};

TEST_F(EvaluationTest, EmptyBoardIsLevel) {
  const Position empty{0, 0, YELLOW};
  EXPECT_EQ(count_score(empty, 0, 0), 0);
  EXPECT_EQ(average_eval(&empty), 0);
  EXPECT_EQ(dumb_eval(&empty), 0);
  EXPECT_EQ(smart_eval(&empty), 0);
}

// A stone's weight falls by one per column from the middle. With red to move, the yellow stone in
// column 3 makes average_eval -3 and dumb_eval 3.
TEST_F(EvaluationTest, CountingWeighsColumnsAndTurnsToTheSideToMove) {
  struct Case {
    int column;
    int score;
  };
  for (const Case c :
       {Case{3, 3}, Case{2, 2}, Case{4, 2}, Case{1, 1}, Case{5, 1}, Case{0, 0}, Case{6, 0}}) {
    Position pos{square_bit(c.column, 0), 0, YELLOW};
    EXPECT_EQ(count_score(pos, 0, 0), c.score);
    EXPECT_EQ(average_eval(&pos), c.score);
    EXPECT_EQ(dumb_eval(&pos), -c.score);
    pos.to_move = RED;
    EXPECT_EQ(average_eval(&pos), -c.score);
    EXPECT_EQ(dumb_eval(&pos), c.score);
  }
}

TEST_F(EvaluationTest, FilledThreatSquaresAreLeftOut) {
  const Position pos{square_bit(0, 0), square_bit(6, 0), YELLOW};
  // Both stones stand in edge columns worth 0 and cover their own threat squares, so the 10 comes
  // from the open yellow threat at (2,0) alone.
  EXPECT_EQ(count_score(pos, square_bit(0, 0) | square_bit(2, 0), square_bit(6, 0)), 10);
  yellow_threats = square_bit(0, 0);  // filled: no solver value either
  EXPECT_EQ(smart_eval(&pos), 0);
}

// Rows count from 0. A lone yellow threat counts on rows 2 and 4, a lone red one on rows 1, 3 and
// 5, and a common square goes to the side its row favours.
TEST_F(EvaluationTest, SingleThreatParity) {
  struct Case {
    int row;
    int yellow_only, red_only, common;
  };
  const Case cases[] = {
      {1, 0, -100, -100}, {2, 100, 0, 100},   {3, 0, -100, -100},
      {4, 100, 0, 100},   {5, 0, -100, -100},
  };
  for (const Case& c : cases)
    for (int column = 0; column < COLUMNS; ++column) {
      const Bitboard s = square_bit(column, c.row);
      EXPECT_EQ(solve_threats(s, 0, 0), c.yellow_only) << column << "," << c.row;
      EXPECT_EQ(solve_threats(0, s, 0), c.red_only) << column << "," << c.row;
      EXPECT_EQ(solve_threats(0, 0, s), c.common) << column << "," << c.row;
    }
}

TEST_F(EvaluationTest, SolverCombinations) {
  EXPECT_EQ(solve_threats(0, 0, 0), 0);
  // Red's threat lies directly below yellow's in the same column and decides, though yellow's
  // alone would give 100.
  EXPECT_EQ(solve_threats(square_bit(3, 2), square_bit(3, 1), 0), -100);
  EXPECT_EQ(solve_threats(square_bit(2, 1), square_bit(4, 2), 0), 0);
  // One red threat on row 2 only balances yellow's on row 1; the second one tips the result to
  // red.
  EXPECT_EQ(solve_threats(square_bit(2, 1), square_bit(4, 2) | square_bit(5, 2), 0), -100);
}

TEST_F(EvaluationTest, SmartEvaluationCachesTheSolverValue) {
  const Position pos{0, 0, RED};
  yellow_threats = square_bit(2, 2);
  EXPECT_EQ(smart_eval(&pos), -100);
  int cached = 0;
  ASSERT_TRUE(eval_cache_probe(square_bit(2, 2), 0, cached));
  // The entry is kept from yellow's side, 100 where red to move got -100, so it serves both sides
  // to move.
  EXPECT_EQ(cached, 100);
  eval_cache_store(square_bit(2, 2), 0, 37);  // a hit answers from the cache
  EXPECT_EQ(smart_eval(&pos), -37);
}

// Threats are hashed as if they were stones with yellow to move, whoever is to move in the real
// position.
TEST_F(EvaluationTest, ThreatKeyEqualsTheKeyOfTheMadeUpPosition) {
  const Bitboard y = square_bit(1, 2) | square_bit(5, 4);
  const Bitboard r = square_bit(3, 1);
  EXPECT_EQ(threat_key(y, r), position_key(Position{y, r, YELLOW}));
}

TEST_F(EvaluationTest, NoiseStaysInItsLopsidedRange) {
  eval_noise = 1;
  yellow_threats = square_bit(2, 2);
  Position pos{0, 0, YELLOW};
  for (int i = 0; i < 200; ++i) {
    pos.to_move = YELLOW;
    const int for_yellow = smart_eval(&pos);
    // The noise runs from -5 to 3, so 100 becomes 95 to 103; for red the sum is negated, which
    // mirrors the range.
    EXPECT_GE(for_yellow, 95);
    EXPECT_LE(for_yellow, 103);
    pos.to_move = RED;
    const int for_red = smart_eval(&pos);
    EXPECT_GE(for_red, -103);
    EXPECT_LE(for_red, -95);
  }
}

// The cache holds the solver's own value: noise is drawn afresh on every use and never stored.
TEST_F(EvaluationTest, NoiseStaysOutOfTheCache) {
  eval_noise = 1;
  yellow_threats = square_bit(2, 2);
  const Position pos{0, 0, YELLOW};
  for (std::uint32_t state = 1; state <= 9; ++state) {
    engine_srand(state);
    const int noise = engine_rand() % 9 - 5;
    // Seeding again lets smart_eval draw the very number taken above, and the clear makes the
    // solver run and store anew.
    engine_srand(state);
    eval_cache_clear();
    EXPECT_EQ(smart_eval(&pos), 100 + noise) << "state " << state;
    int cached = 0;
    ASSERT_TRUE(eval_cache_probe(square_bit(2, 2), 0, cached));
    EXPECT_EQ(cached, 100) << "state " << state << ", noise " << noise;
  }
}

TEST_F(EvaluationTest, SelectionDefaultsToSmart) {
  EXPECT_EQ(select_evaluation(0), &smart_eval);
  EXPECT_EQ(select_evaluation(1), &average_eval);
  EXPECT_EQ(select_evaluation(2), &dumb_eval);
  EXPECT_EQ(select_evaluation(7), &smart_eval);
}

// A new generation reads like a cleared cache: nothing is found, except that the key 0 (no open
// threats) meets an empty slot, which reads as the value 0.
TEST_F(EvaluationTest, NextGenerationReadsLikeAClearedCache) {
  const HashKey key = 0x0000abcd00001234ULL;
  const HashKey low_key = 0x5678;  // high word 0
  eval_cache_next_generation();
  eval_cache_store_key(key, 100);
  eval_cache_store_key(low_key, -100);
  int value = 7;
  ASSERT_TRUE(eval_cache_probe_key(key, value));
  EXPECT_EQ(value, 100);
  eval_cache_next_generation();
  EXPECT_FALSE(eval_cache_probe_key(key, value));
  ASSERT_TRUE(eval_cache_probe_key(0, value));
  EXPECT_EQ(value, 0);
  eval_cache_store_key(key, -100);
  ASSERT_TRUE(eval_cache_probe_key(key, value));
  EXPECT_EQ(value, -100);
  // This probe still succeeds because an empty slot matches any key whose high word is 0.
  ASSERT_TRUE(eval_cache_probe_key(low_key, value));
  EXPECT_EQ(value, 0) << "the old value -100 is gone";
}

// Without a real clear at the wrap, the slot written in generation 1 would be current again.
TEST_F(EvaluationTest, GenerationWrapClearsTheCache) {
  const HashKey key = 0x0000abcd00001234ULL;
  eval_cache_next_generation();
  eval_cache_store_key(key, 100);
  // Jumps to the last generation, so that the next step wraps without running through all the
  // others.
  eval_cache_generation = EVAL_CACHE_LAST_GENERATION;
  eval_cache_next_generation();
  EXPECT_EQ(eval_cache_generation, 1u);
  int value = 0;
  EXPECT_FALSE(eval_cache_probe_key(key, value));
  EXPECT_EQ(eval_cache[key & EVAL_CACHE_INDEX_MASK].data, 0u);
}

}  // namespace
}  // namespace brantic
