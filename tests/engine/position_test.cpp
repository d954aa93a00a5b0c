#include "engine/position.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/tables.h"
#include "engine/threats.h"
#include "test_positions.h"

namespace brantic {
namespace {

using testing::position_from_moves;

TEST(Position, EmptyBoard) {
  const Position empty{0, 0, YELLOW};
  EXPECT_EQ(position_key(empty), 0u);
  EXPECT_EQ(playable_squares(empty), BOTTOM_ROW);
  EXPECT_EQ(playable_squares_node(empty), BOTTOM_ROW);
}

TEST(Position, FullColumnIsPlayableOnlyInTheNodeForm) {
  const Position pos = *position_from_moves("444444");
  EXPECT_EQ(playable_squares(pos) & COLUMN_MASK[3], 0u);
  EXPECT_EQ(playable_squares_node(pos) & COLUMN_MASK[3], 0u);
  EXPECT_EQ(playable_squares_node(pos) & ~BOARD_MASK, square_bit(3, 6));
  EXPECT_EQ(playable_squares_node(pos) & BOARD_MASK, playable_squares(pos));
}

TEST(Position, FromGrid) {
  int grid[SQUARES] = {};
  grid[6 * 3 + 0] = 1;
  grid[6 * 3 + 1] = -1;
  grid[6 * 0 + 0] = 7;  // not a stone
  const Position yellow_moves = position_from_grid(grid, 1);
  EXPECT_EQ(yellow_moves.yellow, square_bit(3, 0));
  EXPECT_EQ(yellow_moves.red, square_bit(3, 1));
  EXPECT_EQ(yellow_moves.to_move, YELLOW);
  EXPECT_EQ(position_from_grid(grid, -1).to_move, RED);
}

TEST(Position, MakeAndUnmakeRestore) {
  Position pos = *position_from_moves("4435");
  const Position before = pos;
  make_move(pos, square_bit(1, 0));
  EXPECT_EQ(pos.yellow, before.yellow | square_bit(1, 0));
  EXPECT_EQ(pos.to_move, RED);
  unmake_move(pos, square_bit(1, 0));
  EXPECT_EQ(pos.yellow, before.yellow);
  EXPECT_EQ(pos.red, before.red);
  EXPECT_EQ(pos.to_move, YELLOW);
}

struct ThreatCase {
  const char* moves;
  Bitboard yellow;
  Bitboard red;
};

TEST(Threats, ComputeFromScratch) {
  const ThreatCase cases[] = {
      {"", 0, 0},
      {"172737", square_bit(3, 0), square_bit(6, 3)},
      // three yellow stones with a red one on the fourth square make no threat
      {"1727343", 0, 0},
  };
  for (const ThreatCase& c : cases) {
    compute_threats(*position_from_moves(c.moves));
    EXPECT_EQ(yellow_threats, c.yellow) << c.moves;
    EXPECT_EQ(red_threats, c.red) << c.moves;
  }
}

TEST(Threats, ASquareCanBeAThreatOfBothColours) {
  // yellow on columns 1-3 of row 0, red on columns 5-7 of row 0: column 4 completes both.
  compute_threats(*position_from_moves("152637"));
  EXPECT_TRUE(yellow_threats & square_bit(3, 0));
  EXPECT_TRUE(red_threats & square_bit(3, 0));
}

TEST(Threats, UpdateAfterTheThirdStoneOfAColumn) {
  Position pos = *position_from_moves("1213");  // yellow on column 1 rows 0-1, red elsewhere
  const Bitboard square = square_bit(0, 2);
  make_move(pos, square);
  yellow_threats = red_threats = 0;
  update_threats(pos);
  EXPECT_EQ(yellow_threats, square_bit(0, 3));
  EXPECT_EQ(red_threats, 0u);
}

// Random games: the key and threat sets kept up to date move by move agree with a fresh
// computation after every move.
TEST(Threats, IncrementalUpdatesMatchScratchOverRandomGames) {
  std::mt19937 rng(20261215);
  for (int game = 0; game < 300; ++game) {
    Position pos{0, 0, YELLOW};
    compute_threats(pos);
    HashKey key = 0;
    while (playable_squares(pos) && !testing::has_four(pos.yellow) && !testing::has_four(pos.red)) {
      const Bitboard move = testing::random_move(pos, rng);
      const int mover = pos.to_move;
      const int s = bit_scan(move);
      make_move(pos, move);
      update_threats(pos);
      key ^= zobrist_keys[mover][s];
      ASSERT_EQ(key, position_key(pos));
      const Bitboard empty = ~occupied(pos) & BOARD_MASK;
      const Bitboard kept_yellow = yellow_threats;
      const Bitboard kept_red = red_threats;
      compute_threats(pos);
      ASSERT_EQ(kept_yellow & empty, yellow_threats & empty);
      ASSERT_EQ(kept_red & empty, red_threats & empty);
      yellow_threats = kept_yellow;
      red_threats = kept_red;
    }
  }
}

// Random stone sets, floating stones included, so that lines near every edge and the padding
// rows are met: the shift form finds exactly the threats of the 69 lines.
TEST(Threats, WholeBoardShiftsMatchTheLineTable) {
  std::mt19937_64 rng(42);
  for (int trial = 0; trial < 20000; ++trial) {
    const Bitboard own = rng() & rng() & BOARD_MASK;
    const Bitboard other = rng() & rng() & BOARD_MASK & ~own;
    Bitboard expected = 0;
    for (const Bitboard line : line_table) expected |= threat_square(line, own, other);
    ASSERT_EQ(own_threat_squares(own, ~(own | other)), expected) << std::hex << own << " " << other;
  }
}

}  // namespace
}  // namespace brantic
