// Fixed tables of the engine: the 69 lines, the lines per square, hash keys, and bit scanning.
#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>

#include "engine/bitboard.h"

namespace brantic {

constexpr int LINE_COUNT = 69;
constexpr int MAX_SQUARE_LINES = 16;

// The lines in which a stone just placed on a square can make three with the fourth square empty.
struct SquareLines {
  std::int32_t count;
  Bitboard lines[MAX_SQUARE_LINES];
};

extern Bitboard line_table[LINE_COUNT];
extern SquareLines square_lines[64];
// Indexed by colour code (1 red, 2 yellow; row 0 is drawn but unused) and square.
extern HashKey zobrist_keys[3][64];
extern std::atomic<int> tables_ready;

static_assert(sizeof(zobrist_keys) == 192 * 8);

// Builds every table once per process; the first call also empties the search log.
void init_tables();

// Index of the lowest set bit, or -1 for the empty set.
inline int bit_scan(Bitboard b) {
  return b ? std::countr_zero(b) : -1;
}

}  // namespace brantic
