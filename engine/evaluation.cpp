/*
 * Scores a leaf position through one of three functions that select_evaluation hands out. Each
 * takes the value from yellow's side first and adjusts the sign for the side to move. Two of them
 * count stones and open threats directly, while smart_eval solves the threats and caches the
 * result. All read the shared yellow_threats and red_threats, which must match the position passed
 * in.
 */
#include "engine/evaluation.h"

#include "engine/eval_cache.h"
#include "engine/random.h"
#include "engine/threat_solver.h"
#include "engine/threats.h"

namespace brantic {

int eval_noise = 0;

namespace {

constexpr Bitboard CENTRE_COLUMN = 0x3f000000ULL;
constexpr Bitboard NEAR_CENTRE_COLUMNS = 0x3f003f0000ULL;
constexpr Bitboard OUTER_COLUMNS = 0x3f0000003f00ULL;

// Columns 0 and 6 earn nothing: stones in columns 3, 2 and 0 score 3 + 2 + 0 = 5.
constexpr int side_score(Bitboard stones) {
  return 3 * bit_count(stones & CENTRE_COLUMN) + 2 * bit_count(stones & NEAR_CENTRE_COLUMNS) +
         bit_count(stones & OUTER_COLUMNS);
}

constexpr Bitboard empty_squares(const Position& pos) {
  return ~occupied(pos);
}

constexpr int for_side_to_move(const Position& pos, int yellow_value) {
  return pos.to_move == YELLOW ? yellow_value : -yellow_value;
}

}  // namespace

int count_score(const Position& pos, Bitboard yellow_threat_set, Bitboard red_threat_set) {
  const Bitboard empty = empty_squares(pos);
  return side_score(pos.yellow) - side_score(pos.red) + 10 * bit_count(yellow_threat_set & empty) -
         10 * bit_count(red_threat_set & empty);
}

int average_eval(const Position* pos) {
  return for_side_to_move(*pos, count_score(*pos, yellow_threats, red_threats));
}

int dumb_eval(const Position* pos) {
  return -for_side_to_move(*pos, count_score(*pos, yellow_threats, red_threats));
}

int smart_eval(const Position* pos) {
  const Bitboard empty = empty_squares(*pos);
  const Bitboard y = yellow_threats & empty;
  const Bitboard r = red_threats & empty;
  const HashKey key = threat_key(y, r);
  int v;
  if (!eval_cache_probe_key(key, v)) {
    // The three sets are disjoint: threats of yellow alone, of red alone, and shared.
    v = solve_threats(y & ~r, r & ~y, y & r);
    eval_cache_store_key(key, v);
  }
  // Added after the store, so the cache keeps the value without noise.
  if (eval_noise) v += engine_rand() % 9 - 5;
  return for_side_to_move(*pos, v);
}

LeafEval select_evaluation(int evaluation) {
  switch (evaluation) {
    case 1:
      return average_eval;
    case 2:
      return dumb_eval;
    default:
      return smart_eval;
  }
}

}  // namespace brantic
