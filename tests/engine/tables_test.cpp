/*
 * Compares the engine's lookup tables, its random generator and its bit scan with values written
 * out by hand. Order counts as much as content here: lines are referred to by their place in
 * line_table, and the hash keys depend on which draws they were made from.
 */
#include "engine/tables.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/bitboard.h"
#include "engine/random.h"

namespace brantic {
namespace {

TEST(RandomGenerator, StartsAtOneInEveryThread) {
  for (int round = 0; round < 2; ++round) {
    int draws[3];
    // A new thread in each round has to begin with the same draws, so the generator's state
    // belongs to the thread and not to the process.
    std::thread([&] {
      for (int& d : draws) d = engine_rand();
    }).join();
    EXPECT_EQ(draws[0], 41);
    EXPECT_EQ(draws[1], 18467);
    EXPECT_EQ(draws[2], 6334);
  }
}

TEST(Tables, FirstRedKeyComesFromDraws385To390) {
  // Draws 385 to 390 are six for one key, so 384 / 6 = 64 keys come before this one.
  EXPECT_EQ(zobrist_keys[1][0], 0x650473a57b50daULL);
}

TEST(Tables, KeysLeaveTheTopByteClear) {
  for (const auto& row : zobrist_keys)
    for (const HashKey key : row) EXPECT_EQ(key >> 56, 0u);
}

TEST(Tables, LinesComeInDirectionOrder) {
  EXPECT_EQ(line_table[0],
            square_bit(0, 3) | square_bit(1, 2) | square_bit(2, 1) | square_bit(3, 0));
  EXPECT_EQ(line_table[12],
            square_bit(0, 0) | square_bit(1, 1) | square_bit(2, 2) | square_bit(3, 3));
  EXPECT_EQ(line_table[24],
            square_bit(0, 0) | square_bit(1, 0) | square_bit(2, 0) | square_bit(3, 0));
  EXPECT_EQ(line_table[25],
            square_bit(0, 1) | square_bit(1, 1) | square_bit(2, 1) | square_bit(3, 1));
  EXPECT_EQ(line_table[48],
            square_bit(0, 0) | square_bit(0, 1) | square_bit(0, 2) | square_bit(0, 3));
  EXPECT_EQ(line_table[68],
            square_bit(6, 2) | square_bit(6, 3) | square_bit(6, 4) | square_bit(6, 5));
  for (const Bitboard line : line_table) {
    EXPECT_EQ(bit_count(line), 4);
    EXPECT_EQ(line & ~BOARD_MASK, 0u);
  }
}

TEST(Tables, SquareLineCountsMatchTheBoardTable) {
  constexpr int counts_top_row_first[ROWS][COLUMNS] = {
      {2, 3, 4, 6, 4, 3, 2},  {3, 5, 7, 9, 7, 5, 3}, {3, 6, 9, 11, 9, 6, 3},
      {3, 6, 9, 11, 9, 6, 3}, {2, 4, 6, 8, 6, 4, 2}, {2, 3, 4, 6, 4, 3, 2}};
  // The literal starts with the top row, so board row 0 reads its index 5.
  for (int row = 0; row < ROWS; ++row)
    for (int column = 0; column < COLUMNS; ++column)
      EXPECT_EQ(square_lines[square_index(column, row)].count,
                counts_top_row_first[ROWS - 1 - row][column])
          << "column " << column << " row " << row;
  for (int s = 0; s < 64; ++s)
    if (!((BOARD_MASK >> s) & 1)) {
      EXPECT_EQ(square_lines[s].count, 0) << s;
    }
}

TEST(Tables, SquareRecordHoldsOnlyTheVerticalLineWithTheSquareThirdFromBottom) {
  const SquareLines& record = square_lines[square_index(0, 2)];
  ASSERT_EQ(record.count, 3);
  EXPECT_EQ(record.lines[0], line_table[14]);
  EXPECT_EQ(record.lines[1], line_table[26]);
  EXPECT_EQ(record.lines[2], line_table[48]);
  for (const int row : {0, 1, 5})
    for (int column = 0; column < COLUMNS; ++column) {
      const SquareLines& r = square_lines[square_index(column, row)];
      for (int i = 0; i < r.count; ++i)
        EXPECT_NE(r.lines[i] & COLUMN_MASK[column], r.lines[i]) << column << "," << row;
    }
}

TEST(Tables, BitScan) {
  EXPECT_EQ(bit_scan(0), -1);
  EXPECT_EQ(bit_scan(Bitboard{1} << 48), 48);
  EXPECT_EQ(bit_scan(0x8000000000000000ULL), 63);
  // Bits 16 and 17 are set, and the lower one is returned.
  EXPECT_EQ(bit_scan(0x30000ULL), 16);
  for (int m = 1; m < 65536; ++m)
    for (int chunk = 0; chunk < 4; ++chunk)
      ASSERT_EQ(bit_scan(Bitboard(m) << (16 * chunk)), std::countr_zero(unsigned(m)) + 16 * chunk);
}

}  // namespace
}  // namespace brantic
