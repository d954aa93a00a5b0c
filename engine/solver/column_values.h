// The value of every column of a position, from the book where it has them, else solved.
#pragma once

#include <array>
#include <atomic>
#include <functional>

#include "engine/bitboard.h"
#include "engine/solver/opening_book.h"
#include "engine/solver/solver.h"

namespace brantic::solver {

enum class ColumnKind { Full, Win, Draw, Loss, Unknown };

// distance: moves, both sides counted, to the four that ends the game, the move in this column
// being the first (an immediate win is Win 1; a move that lets the opponent win at once is
// Loss 2); 0 for Draw, Full and Unknown, and for a Win or a Loss whose distance is not known yet.
struct ColumnValue {
  ColumnKind kind;
  int distance;
  bool operator==(const ColumnValue&) const = default;
};

// True once nothing more is to come for the column: Full, Draw, or a Win or Loss with its
// distance.
bool column_settled(const ColumnValue& value);

// Called on the solving thread as each column's value grows: once when its outcome is known
// (Win or Loss with distance 0, or Draw), and once more when a Win's or a Loss's distance is;
// once only for a column whose outcome and distance come together (Full, the book's, a four at
// once).
using ColumnListener = std::function<void(int column, const ColumnValue& value)>;

// A column's value from the score of its move for the side that makes it (the negated score of
// the position after the move) and the stones after the move.
ColumnValue column_value_from_score(int mover_score, int stones_after_move);

// grid and colour as findmove takes them. A column that cannot be played, or any column once the
// position holds a four, is Full. The book answers first (book may be null), then the solver:
// the outcome of every column first, then the distances, the wins' before the losses'. Unknown,
// or a Win or Loss without its distance, only for the columns still open when abort became
// nonzero.
std::array<ColumnValue, COLUMNS> solve_columns(Solver& solver, const OpeningBook* book,
                                               const int* grid, int colour,
                                               const std::atomic<int>& abort,
                                               const ColumnListener& listener);

}  // namespace brantic::solver
