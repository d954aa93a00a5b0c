// The solver's own board: the side to move's stones and all stones, 7 bits per column (six
// squares and one spare above), so that a position's key fits in 49 bits and a column's key
// part is its contents plus one marker bit.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

#include "engine/bitboard.h"

namespace brantic::solver {

using Squares = std::uint64_t;
using PositionKey = std::uint64_t;

constexpr int STRIDE = ROWS + 1;
constexpr int CELLS = COLUMNS * ROWS;

constexpr Squares bottom_row() {
  Squares b = 0;
  for (int c = 0; c < COLUMNS; ++c) b |= Squares{1} << (c * STRIDE);
  return b;
}
constexpr Squares BOTTOM = bottom_row();
constexpr Squares BOARD = BOTTOM * ((Squares{1} << ROWS) - 1);

// The order in which columns are tried: the centre ones take part in the most lines.
constexpr int CENTRE_FIRST[COLUMNS] = {3, 2, 4, 1, 5, 0, 6};

constexpr Squares column_squares(int column) {
  return ((Squares{1} << ROWS) - 1) << (column * STRIDE);
}
constexpr Squares bottom_square(int column) {
  return Squares{1} << (column * STRIDE);
}
constexpr Squares top_square(int column) {
  return Squares{1} << (column * STRIDE + ROWS - 1);
}

// Every empty square that would complete a four for the stones given.
constexpr Squares winning_squares(Squares stones, Squares occupied) {
  // vertical: three below
  Squares r = (stones << 1) & (stones << 2) & (stones << 3);
  // the three other directions, with the gap anywhere in the line
  for (int shift : {STRIDE, STRIDE - 1, STRIDE + 1}) {
    Squares p = (stones << shift) & (stones << 2 * shift);
    r |= p & (stones << 3 * shift);
    r |= p & (stones >> shift);
    p = (stones >> shift) & (stones >> 2 * shift);
    r |= p & (stones << shift);
    r |= p & (stones >> 3 * shift);
  }
  return r & (BOARD ^ occupied);
}

constexpr bool has_four(Squares stones) {
  for (int shift : {1, STRIDE, STRIDE - 1, STRIDE + 1}) {
    const Squares pairs = stones & (stones >> shift);
    if (pairs & (pairs >> 2 * shift)) return true;
  }
  return false;
}

struct SolverPosition {
  Squares mover = 0;     // stones of the side to move
  Squares occupied = 0;  // stones of both sides
  int stones = 0;
};

constexpr Squares playable(const SolverPosition& p) {
  return (p.occupied + BOTTOM) & BOARD;
}

constexpr Squares opponent_stones(const SolverPosition& p) {
  return p.mover ^ p.occupied;
}

// Plays the square given (one of playable()); the opponent moves next.
constexpr void play_square(SolverPosition& p, Squares square) {
  p.mover ^= p.occupied;
  p.occupied |= square;
  ++p.stones;
}

constexpr Squares column_move(const SolverPosition& p, int column) {
  return playable(p) & column_squares(column);
}

constexpr bool can_play(const SolverPosition& p, int column) {
  return (p.occupied & top_square(column)) == 0;
}

constexpr bool wins_at_once(const SolverPosition& p, Squares square) {
  return (winning_squares(p.mover, p.occupied) & square) != 0;
}

constexpr bool can_win_at_once(const SolverPosition& p) {
  return (winning_squares(p.mover, p.occupied) & playable(p)) != 0;
}

// The moves that do not hand the opponent a four next move: a forced reply when the opponent
// threatens one square, nothing when it threatens two, never a square under its threat.
constexpr Squares non_losing_moves(const SolverPosition& p) {
  Squares moves = playable(p);
  const Squares threats = winning_squares(opponent_stones(p), p.occupied);
  const Squares forced = moves & threats;
  if (forced) {
    if (forced & (forced - 1)) return 0;
    moves = forced;
  }
  return moves & ~(threats >> 1);
}

// Unique for every position: each column's stones of the side to move plus a marker bit above
// its top stone.
constexpr PositionKey position_key(const SolverPosition& p) {
  return p.mover + p.occupied + BOTTOM;
}

constexpr PositionKey mirrored_key(PositionKey key) {
  PositionKey m = 0;
  for (int c = 0; c < COLUMNS; ++c) {
    m |= ((key >> (c * STRIDE)) & ((PositionKey{1} << STRIDE) - 1)) << ((COLUMNS - 1 - c) * STRIDE);
  }
  return m;
}

// One key for a position and its mirror image.
constexpr PositionKey canonical_key(const SolverPosition& p) {
  const PositionKey key = position_key(p);
  const PositionKey mirror = mirrored_key(key);
  return key < mirror ? key : mirror;
}

// The position a key was made from.
constexpr SolverPosition position_from_key(PositionKey key) {
  SolverPosition p;
  for (int c = 0; c < COLUMNS; ++c) {
    const Squares part = (key >> (c * STRIDE)) & ((Squares{1} << STRIDE) - 1);
    const int height = std::bit_width(part) - 1;
    const Squares column = (Squares{1} << height) - 1;
    p.occupied |= column << (c * STRIDE);
    p.mover |= (part ^ (Squares{1} << height)) << (c * STRIDE);
    p.stones += height;
  }
  return p;
}

// The engine's grid: 42 cells column-major (6 * column + row), +1 yellow, -1 red; colour +1
// means yellow moves.
SolverPosition position_from_grid(const int* grid, int colour);

// Scores: positive when the side to move wins, larger the sooner; negative when it loses, the
// more negative the sooner; 0 a draw. A four made with the p-th stone of the game scores
// (CELLS - p) / 2 + 1 for its maker.
constexpr int MAX_SCORE = CELLS / 2;
constexpr int MIN_SCORE = -MAX_SCORE;

// Score, for its maker, of a four made with the stone given (counted from the game's start).
constexpr int score_of_four(int stone) {
  return (CELLS - stone) / 2 + 1;
}

// Score of the side to move when it can make a four at once.
constexpr int immediate_win_score(int stones) {
  return score_of_four(stones + 1);
}

// Moves, both sides counted, from a position with the stones given to the four that ends the
// game under the score given (0 for a draw).
constexpr int distance_from_score(int score, int stones) {
  if (score == 0) return 0;
  const int magnitude = score > 0 ? score : -score;
  const int last_stone = CELLS - 2 * (magnitude - 1);
  int distance = last_stone - stones;
  const bool winner_moves_first = score > 0;
  if ((distance % 2 == 1) != winner_moves_first) --distance;
  return distance;
}

// The inverse: distance odd for a win of the side to move, even for a loss.
constexpr int score_from_distance(int distance, int stones) {
  if (distance == 0) return 0;
  const int magnitude = (CELLS - stones - distance) / 2 + 1;
  return distance % 2 == 1 ? magnitude : -magnitude;
}

static_assert(distance_from_score(immediate_win_score(0), 0) == 1);
static_assert(distance_from_score(-immediate_win_score(1), 0) == 2);
static_assert(distance_from_score(-immediate_win_score(2), 1) == 2);
static_assert(score_from_distance(1, 0) == immediate_win_score(0));
static_assert(score_from_distance(41, 0) == 1);
static_assert(distance_from_score(1, 0) == 41);
static_assert(distance_from_score(-1, 0) == 42);

}  // namespace brantic::solver
