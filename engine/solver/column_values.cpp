#include "engine/solver/column_values.h"

#include <algorithm>
#include <optional>

namespace brantic::solver {

namespace {

bool game_over(const SolverPosition& p) {
  return p.stones >= CELLS || has_four(p.mover) || has_four(opponent_stones(p));
}

// The value of a column known without a search, if it is.
std::optional<ColumnValue> settled_column(const SolverPosition& p, const OpeningBook* book,
                                          int column) {
  const Squares move = column_move(p, column);
  if (!move) return ColumnValue{ColumnKind::Full, 0};
  if (wins_at_once(p, move)) return ColumnValue{ColumnKind::Win, 1};
  SolverPosition child = p;
  play_square(child, move);
  if (can_win_at_once(child)) return ColumnValue{ColumnKind::Loss, 2};
  if (child.stones >= CELLS) return ColumnValue{ColumnKind::Draw, 0};
  if (book) {
    if (const std::optional<int> score = book_score(*book, child))
      return column_value_from_score(-*score, child.stones);
  }
  return std::nullopt;
}

}  // namespace

ColumnValue column_value_from_score(int mover_score, int stones_after_move) {
  if (mover_score == 0) return {ColumnKind::Draw, 0};
  // Counted from the position after the move, by its side to move: one move more to count.
  const int distance = distance_from_score(-mover_score, stones_after_move) + 1;
  return {mover_score > 0 ? ColumnKind::Win : ColumnKind::Loss, distance};
}

bool column_settled(const ColumnValue& value) {
  switch (value.kind) {
    case ColumnKind::Full:
    case ColumnKind::Draw:
      return true;
    case ColumnKind::Win:
    case ColumnKind::Loss:
      return value.distance > 0;
    default:
      return false;
  }
}

std::array<ColumnValue, COLUMNS> solve_columns(Solver& solver, const OpeningBook* book,
                                               const int* grid, int colour,
                                               const std::atomic<int>& abort,
                                               const ColumnListener& listener) {
  std::array<ColumnValue, COLUMNS> values;
  values.fill({ColumnKind::Unknown, 0});
  const SolverPosition p = position_from_grid(grid, colour);
  const bool over = game_over(p);
  const auto tell = [&](int column, const ColumnValue& value) {
    values[column] = value;
    if (listener) listener(column, value);
  };

  for (int column = 0; column < COLUMNS; ++column) {
    std::optional<ColumnValue> settled =
        over ? ColumnValue{ColumnKind::Full, 0} : settled_column(p, book, column);
    if (settled) tell(column, *settled);
  }
  // No move scores better than the position itself: where the book holds it, every move's score
  // is bounded, which spares the solver the probes below that bound.
  int child_at_least = MIN_SCORE;
  if (book && !over) {
    if (const std::optional<int> score = book_score(*book, p)) child_at_least = -*score;
  }
  // A position that is its own mirror image has the same value in mirrored columns.
  const bool symmetric = position_key(p) == mirrored_key(position_key(p));
  const auto child_of = [&](int column) {
    SolverPosition child = p;
    play_square(child, column_move(p, column));
    return child;
  };

  // The outcomes first: whether a column wins, draws or loses is what a player reads first, and
  // the searches around zero that prove it are far cheaper than the distance.
  std::array<ScoreBounds, COLUMNS> child_bounds{};
  for (int column : CENTRE_FIRST) {
    if (values[column].kind != ColumnKind::Unknown) continue;
    if (abort.load(std::memory_order_relaxed)) return values;
    const int mirror = COLUMNS - 1 - column;
    if (symmetric && values[mirror].kind != ColumnKind::Unknown) {
      child_bounds[column] = child_bounds[mirror];
      tell(column,
           column_settled(values[mirror]) ? values[mirror] : ColumnValue{values[mirror].kind, 0});
      continue;
    }
    const SolveResult result = solver.solve_outcome(child_of(column), abort, child_at_least);
    if (!result.complete) return values;
    child_bounds[column] = result.bounds;
    const ColumnKind kind = result.score < 0   ? ColumnKind::Win
                            : result.score > 0 ? ColumnKind::Loss
                                               : ColumnKind::Draw;
    tell(column, {kind, 0});
  }

  // Then the distances: the wins' first, since among several wins the quickest is the hint.
  for (const ColumnKind kind : {ColumnKind::Win, ColumnKind::Loss}) {
    for (int column : CENTRE_FIRST) {
      if (values[column].kind != kind || column_settled(values[column])) continue;
      if (abort.load(std::memory_order_relaxed)) return values;
      const int mirror = COLUMNS - 1 - column;
      if (symmetric && column_settled(values[mirror])) {
        tell(column, values[mirror]);
        continue;
      }
      const SolverPosition child = child_of(column);
      const ScoreBounds& known = child_bounds[column];
      const SolveResult result =
          solver.solve(child, abort, {}, {}, std::max(known.lower, child_at_least), known.upper);
      if (!result.complete) return values;
      tell(column, column_value_from_score(-result.score, child.stones));
    }
  }
  return values;
}

}  // namespace brantic::solver
