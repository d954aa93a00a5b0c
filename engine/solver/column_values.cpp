#include "engine/solver/column_values.h"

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

std::array<ColumnValue, COLUMNS> solve_columns(Solver& solver, const OpeningBook* book,
                                               const int* grid, int colour,
                                               const std::atomic<int>& abort,
                                               const ColumnListener& listener) {
  std::array<ColumnValue, COLUMNS> values;
  values.fill({ColumnKind::Unknown, 0});
  const SolverPosition p = position_from_grid(grid, colour);
  const bool over = game_over(p);

  std::array<bool, COLUMNS> known{};
  for (int column = 0; column < COLUMNS; ++column) {
    std::optional<ColumnValue> settled =
        over ? ColumnValue{ColumnKind::Full, 0} : settled_column(p, book, column);
    if (!settled) continue;
    values[column] = *settled;
    known[column] = true;
    if (listener) listener(column, *settled);
  }
  // No move scores better than the position itself: where the book holds it, every move's score
  // is bounded, which spares the solver the probes below that bound.
  int child_at_least = MIN_SCORE;
  if (book && !over) {
    if (const std::optional<int> score = book_score(*book, p)) child_at_least = -*score;
  }
  // A position that is its own mirror image has the same value in mirrored columns.
  const bool symmetric = position_key(p) == mirrored_key(position_key(p));
  for (int column : CENTRE_FIRST) {
    if (known[column]) continue;
    if (abort.load(std::memory_order_relaxed)) break;
    const int mirror = WIDTH - 1 - column;
    if (symmetric && known[mirror]) {
      values[column] = values[mirror];
    } else {
      SolverPosition child = p;
      play_square(child, column_move(p, column));
      const SolveResult result = solver.solve(child, abort, {}, {}, child_at_least);
      if (!result.complete) break;
      values[column] = column_value_from_score(-result.score, child.stones);
    }
    known[column] = true;
    if (listener) listener(column, values[column]);
  }
  return values;
}

}  // namespace brantic::solver
