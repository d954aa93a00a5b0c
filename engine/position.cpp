/*
 * Turns a grid of cells into one square set per colour, and hashes a position from its stones.
 */
#include "engine/position.h"

#include "engine/tables.h"

namespace brantic {

Position position_from_grid(const int* grid, int colour) {
  Position pos{0, 0, colour == 1 ? YELLOW : RED};
  for (int c = 0; c < COLUMNS; ++c)
    for (int r = 0; r < ROWS; ++r) {
      const int cell = grid[ROWS * c + r];
      if (cell == 1) pos.yellow |= square_bit(c, r);
      if (cell == -1) pos.red |= square_bit(c, r);
    }
  return pos;
}

// XOR makes the key independent of the order of play and lets the search add a stone with one
// operation.
HashKey position_key(const Position& pos) {
  HashKey key = 0;
  for (Bitboard b = pos.yellow; b; b &= b - 1) key ^= zobrist_keys[YELLOW][bit_scan(b)];
  for (Bitboard b = pos.red; b; b &= b - 1) key ^= zobrist_keys[RED][bit_scan(b)];
  return key;
}

}  // namespace brantic
