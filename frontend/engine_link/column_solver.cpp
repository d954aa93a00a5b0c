#include "frontend/engine_link/column_solver.h"

#include <utility>

#include "engine/solver/column_values.h"

namespace brantic::core {

ColumnSolver::ColumnSolver(std::string book_path, std::size_t table_bytes)
    : book_path_(std::move(book_path)), table_bytes_(table_bytes) {}

void ColumnSolver::solve(const AnalysisRequest& request, const std::atomic<int>& abort,
                         const ColumnReport& report) {
  if (!book_read_) {
    book_read_ = true;
    // A book that is missing or refused gives no value; the solver works alone, and the player
    // is told nothing, as for a board picture that cannot be read.
    if (!book_path_.empty()) {
      solver::BookLoad load = solver::load_opening_book(book_path_);
      if (load.status == solver::BookStatus::loaded) book_ = std::move(load.book);
    }
  }
  const solver::OpeningBook* book = book_ ? &*book_ : nullptr;
  if (!solver_) {
    // Making the table takes long (up to a second for its fresh pages on a busy machine): the
    // columns known without a search, the book's among them, come first, from a pass whose
    // solver is never asked.
    solver::Solver unasked(0);
    const std::atomic<int> stopped{1};
    solver::solve_columns(unasked, book, request.cells.data(), request.colour, stopped, report);
    if (abort) return;
    solver_ = std::make_unique<solver::Solver>(table_bytes_);
  }
  solver::solve_columns(*solver_, book, request.cells.data(), request.colour, abort, report);
}

ColumnsFinder column_solver_finder(const std::string& book_path, std::size_t table_bytes) {
  auto solver = std::make_shared<ColumnSolver>(book_path, table_bytes);
  return [solver](const AnalysisRequest& request, const std::atomic<int>& abort,
                  const ColumnReport& report) { solver->solve(request, abort, report); };
}

}  // namespace brantic::core
