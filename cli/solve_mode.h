// brantic-cli --mode solve: the exact value of every column, from the opening book and the solver.
#pragma once

#include <atomic>
#include <iosfwd>
#include <memory>
#include <string>

#include "cli/cli.h"
#include "engine/solver/column_values.h"

namespace brantic::cli {

// One solver and book for a whole run.
struct SolveSession {
  std::unique_ptr<solver::Solver> solver;
  solver::OpeningBook book;
  bool has_book = false;
};

// Loads the book the options choose; a refused book, or a missing one that was named, is reported
// in one line on err, and the run goes on without it.
SolveSession start_solve_session(const Options& options, const std::string& default_book,
                                 std::ostream& err);

// One cell of a result line or progress line: "win N", "loss N", "draw", "full" or "?"; "win"
// or "loss" while the distance is not known.
std::string format_column(const solver::ColumnValue& value);

// The result line of one legal position; the columns still open when abort is set, their
// distance among them, are "?". progress (may be null) gets a line for each column's outcome as
// soon as it is known, and another with its distance.
std::string solve_position(const std::string& moves, const Board& board, const Options& options,
                           SolveSession& session, std::ostream* progress,
                           const std::atomic<int>& abort);

}  // namespace brantic::cli
