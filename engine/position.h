// The engine's position: one square set per colour and the side to move.
#pragma once

#include <cstdint>

#include "engine/bitboard.h"

namespace brantic {

constexpr int RED = 1;
constexpr int YELLOW = 2;

struct Position {
  Bitboard yellow;
  Bitboard red;
  std::int32_t to_move;  // YELLOW or RED
};

constexpr Bitboard occupied(const Position& pos) {
  return pos.yellow | pos.red;
}

// Lowest empty square of every column that is not full.
constexpr Bitboard playable_squares(const Position& pos) {
  const Bitboard occ = occupied(pos);
  return (((occ & BELOW_TOP_ROW) << 1) | BOTTOM_ROW) ^ (occ & BOARD_MASK);
}

// The search's form: a full column gives its row 6, which the column masks drop.
constexpr Bitboard playable_squares_node(const Position& pos) {
  const Bitboard occ = occupied(pos);
  return ((occ << 1) | BOTTOM_ROW) ^ occ;
}

inline void make_move(Position& pos, Bitboard move) {
  if (pos.to_move == YELLOW) {
    pos.yellow ^= move;
    pos.to_move = RED;
  } else {
    pos.red ^= move;
    pos.to_move = YELLOW;
  }
}

inline void unmake_move(Position& pos, Bitboard move) {
  if (pos.to_move == YELLOW) {
    pos.red ^= move;
    pos.to_move = RED;
  } else {
    pos.yellow ^= move;
    pos.to_move = YELLOW;
  }
}

// Grid: 42 cells, column-major (6 * column + row); +1 yellow, -1 red. colour +1 means yellow moves.
Position position_from_grid(const int* grid, int colour);

HashKey position_key(const Position& pos);

}  // namespace brantic
