#include "engine/solver/solver.h"

#include <algorithm>
#include <array>
#include <bit>

namespace brantic::solver {

namespace {

constexpr std::uint64_t ABORT_CHECK_NODES = 4096;
constexpr Squares ROWS_1_3_5 = BOTTOM * 0b010101;
constexpr Squares ROWS_2_4_6 = BOTTOM * 0b101010;

// When every column holds an even number of stones, the opponent can answer each move directly
// above it to the end, and so take rows 2, 4 and 6 of what is empty. If the side to move cannot
// make a four with rows 1, 3 and 5 then, it cannot win; if the opponent makes one, it loses.
int follow_up_bound(const SolverPosition& p) {
  if (playable(p) & ROWS_2_4_6) return MAX_SCORE;
  const Squares empty = BOARD & ~p.occupied;
  if (has_four(p.mover | (empty & ROWS_1_3_5))) return MAX_SCORE;
  return has_four(opponent_stones(p) | (empty & ROWS_2_4_6)) ? -1 : 0;
}

// With one column of odd height, a move there leaves every column even, and the mover can then
// answer each of the opponent's moves directly above it: the mirror of the bound above.
int follow_up_lower_bound(const SolverPosition& p, Squares moves) {
  const Squares odd = playable(p) & ROWS_2_4_6;
  if ((odd & moves) == 0 || (odd & (odd - 1))) return MIN_SCORE;
  SolverPosition child = p;
  play_square(child, odd);
  return -follow_up_bound(child);
}

// A side with no four left among its stones and the empty squares cannot win any more. Late in
// a drawn game this ends the search of lines that are all blocked.
bool can_still_make_four(const SolverPosition& p, Squares stones) {
  return has_four(stones | (BOARD & ~p.occupied));
}

struct OrderedMoves {
  std::array<int, COLUMNS> columns;
  int count = 0;
};

// The columns of the moves given, most threats made first; among equals the centre first.
OrderedMoves order_by_threats(const SolverPosition& p, Squares moves) {
  OrderedMoves ordered;
  std::array<int, COLUMNS> threats{};
  for (int column : CENTRE_FIRST) {
    const Squares move = moves & column_squares(column);
    if (!move) continue;
    const int made = std::popcount(winning_squares(p.mover | move, p.occupied));
    int i = ordered.count++;
    for (; i > 0 && threats[i - 1] < made; --i) {
      ordered.columns[i] = ordered.columns[i - 1];
      threats[i] = threats[i - 1];
    }
    ordered.columns[i] = column;
    threats[i] = made;
  }
  return ordered;
}

// The score a null-window search tests next, lower <= probe < upper. The sign first: most
// positions of the opening end late, with scores near zero. Then outward from zero in steps that
// double, since a score far from zero is the cheap one to refute. (Against halving the range
// towards its ends, as before: a tenth fewer nodes at eight stones, a few percent at 14 to 17,
// about the same at 10 to 13.)
int next_probe(int lower, int upper) {
  if (lower <= 0 && upper > 0) return 0;
  if (lower >= 0) return std::min(lower + std::max(lower, 1), upper - 1);
  return std::max(upper - 1 - std::max(-upper, 1), lower);
}

}  // namespace

Solver::Solver(std::size_t table_bytes)
    : table_(table_bytes > 2 * END_TABLE_BYTES ? table_bytes - END_TABLE_BYTES : table_bytes),
      end_table_(END_TABLE_BYTES) {}

void Solver::clear() {
  table_.clear();
  end_table_.clear();
  nodes_ = 0;
}

// The side to move cannot make a four at once; alpha < beta.
int Solver::negamax(const SolverPosition& p, int alpha, int beta) {
  if (++nodes_ % ABORT_CHECK_NODES == 0 && abort_->load(std::memory_order_relaxed)) stopped_ = true;
  if (stopped_) return alpha;

  const Squares moves = non_losing_moves(p);
  if (moves == 0) return -score_of_four(p.stones + 2);
  if (p.stones >= CELLS - 2) return 0;

  // The children's entries load while the node's own bounds are read and the moves ordered.
  std::array<PositionKey, COLUMNS> child_keys;
  const SolverTable& child_table = table_for(p.stones + 1);
  for (int column = 0; column < COLUMNS; ++column) {
    const Squares move = moves & column_squares(column);
    if (!move) continue;
    SolverPosition child = p;
    play_square(child, move);
    child_keys[column] = canonical_key(child);
    child_table.prefetch(child_keys[column]);
  }
  // Neither side makes a four on the next move.
  int lower = -score_of_four(p.stones + 4);
  int upper = score_of_four(p.stones + 3);
  const PositionKey key = canonical_key(p);
  SolverTable& table = table_for(p.stones);
  const TableBound stored = table.get(key);
  if (stored.kind == TableBound::Upper && stored.score < upper) upper = stored.score;
  if (stored.kind == TableBound::Lower && stored.score > lower) lower = stored.score;
  upper = std::min(upper, follow_up_bound(p));
  if (!can_still_make_four(p, p.mover)) upper = std::min(upper, 0);
  if (!can_still_make_four(p, opponent_stones(p))) lower = std::max(lower, 0);
  lower = std::max(lower, follow_up_lower_bound(p, moves));
  if (alpha < lower) {
    alpha = lower;
    if (alpha >= beta) return alpha;
  }
  if (beta > upper) {
    beta = upper;
    if (alpha >= beta) return beta;
  }

  // A child whose stored upper bound already refutes the window ends the node without a search.
  const OrderedMoves ordered = order_by_threats(p, moves);
  std::array<bool, COLUMNS> fails_low{};
  for (int i = 0; i < ordered.count; ++i) {
    const TableBound bound = child_table.get(child_keys[ordered.columns[i]]);
    if (bound.kind == TableBound::Upper && -bound.score >= beta) {
      table.put(key, {TableBound::Lower, -bound.score});
      return -bound.score;
    }
    fails_low[i] = bound.kind == TableBound::Lower && -bound.score <= alpha;
  }
  for (int i = 0; i < ordered.count; ++i) {
    if (fails_low[i]) continue;
    SolverPosition child = p;
    play_square(child, column_move(p, ordered.columns[i]));
    const int score = -negamax(child, -beta, -alpha);
    if (stopped_) return alpha;
    if (score >= beta) {
      table.put(key, {TableBound::Lower, score});
      return score;
    }
    if (score > alpha) alpha = score;
  }
  table.put(key, {TableBound::Upper, alpha});
  return alpha;
}

bool Solver::narrow(const SolverPosition& p, int probe, ScoreBounds& bounds) {
  const int result = negamax(p, probe, probe + 1);
  if (stopped_) return false;
  if (result <= probe)
    bounds.upper = result;
  else
    bounds.lower = result;
  return true;
}

SolveResult Solver::solve(const SolverPosition& p, const std::atomic<int>& abort,
                          const BoundsListener& progress, std::optional<int> expected, int at_least,
                          int at_most) {
  if (can_win_at_once(p)) {
    const int score = score_of_four(p.stones + 1);
    return {true, score, {score, score}};
  }
  if (p.stones >= CELLS) return {true, 0, {0, 0}};
  abort_ = &abort;
  stopped_ = false;
  ScoreBounds bounds{std::max(-score_of_four(p.stones + 2), at_least),
                     std::min(score_of_four(p.stones + 3), at_most)};
  while (bounds.lower < bounds.upper) {
    int middle = next_probe(bounds.lower, bounds.upper);
    // The expected score: first that it is reached, then that it is not passed.
    if (expected && bounds.lower < *expected && *expected - 1 < bounds.upper)
      middle = *expected - 1;
    else if (expected && bounds.lower <= *expected && *expected < bounds.upper)
      middle = *expected;
    if (!narrow(p, middle, bounds)) return {false, 0, bounds};
    if (progress) progress(bounds);
  }
  return {true, bounds.lower, bounds};
}

SolveResult Solver::solve_outcome(const SolverPosition& p, const std::atomic<int>& abort,
                                  int at_least, int at_most) {
  if (can_win_at_once(p)) {
    const int score = score_of_four(p.stones + 1);
    return {true, 1, {score, score}};
  }
  if (p.stones >= CELLS) return {true, 0, {0, 0}};
  abort_ = &abort;
  stopped_ = false;
  ScoreBounds bounds{std::max(-score_of_four(p.stones + 2), at_least),
                     std::min(score_of_four(p.stones + 3), at_most)};
  // Open while the bounds allow a draw and something else: first loss or not, then win or draw.
  // A loss is the costly proof (every reply refuted), and asked first it is proved in one search,
  // where a win costs a second, cheap one (9 % fewer nodes just past the book than win first).
  while (bounds.lower <= 0 && bounds.upper >= 0 && bounds.lower < bounds.upper) {
    if (!narrow(p, bounds.lower < 0 ? -1 : 0, bounds)) return {false, 0, bounds};
  }
  const int outcome = bounds.lower > 0 ? 1 : bounds.upper < 0 ? -1 : 0;
  return {true, outcome, bounds};
}

SolverPosition position_from_grid(const int* grid, int colour) {
  SolverPosition p;
  const int mover_sign = colour == 1 ? 1 : -1;
  for (int c = 0; c < COLUMNS; ++c) {
    for (int r = 0; r < ROWS; ++r) {
      const int cell = grid[ROWS * c + r];
      if (cell == 0) continue;
      const Squares square = Squares{1} << (c * STRIDE + r);
      p.occupied |= square;
      if (cell == mover_sign) p.mover |= square;
      ++p.stones;
    }
  }
  return p;
}

}  // namespace brantic::solver
