// Square sets of the 7 x 6 board: square index = 8 * column + row.
#pragma once

#include <bit>
#include <cstdint>

namespace brantic {

using Bitboard = std::uint64_t;
using HashKey = std::uint64_t;

constexpr int COLUMNS = 7;
constexpr int ROWS = 6;
constexpr int SQUARES = COLUMNS * ROWS;

constexpr Bitboard BOTTOM_ROW = 0x1010101010101ULL;
constexpr Bitboard BOARD_MASK = 0x3f3f3f3f3f3f3fULL;
// Rows 0 to 4 of every column: a square that still has room above it.
constexpr Bitboard BELOW_TOP_ROW = 0x1f1f1f1f1f1f1fULL;
// The same squares plus bit 7 of columns 0 to 5, which never holds a square.
constexpr Bitboard BELOW_TOP_ROW_SOLVER = 0x1f9f9f9f9f9f9fULL;

constexpr Bitboard column_mask(int column) {
  return Bitboard{0x3f} << (8 * column);
}

constexpr Bitboard COLUMN_MASK[COLUMNS] = {column_mask(0), column_mask(1), column_mask(2),
                                           column_mask(3), column_mask(4), column_mask(5),
                                           column_mask(6)};

constexpr int square_index(int column, int row) {
  return 8 * column + row;
}
constexpr Bitboard square_bit(int column, int row) {
  return Bitboard{1} << square_index(column, row);
}

// Number of set bits; the sets counted are small.
constexpr int bit_count(Bitboard b) {
  return std::popcount(b);
}

// Highest column 0..6 whose squares meet the set, or -1 for the empty set.
constexpr int highest_column(Bitboard b) {
  for (int c = COLUMNS - 1; c >= 0; --c)
    if (b & COLUMN_MASK[c]) return c;
  return -1;
}

}  // namespace brantic
