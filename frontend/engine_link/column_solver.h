// The marks' exact values: the opening book where it holds the position, else the solver. One
// per program: its table and the book come into being on the worker, at the first run, and stay
// for the next runs.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/solver/opening_book.h"
#include "engine/solver/solver.h"
#include "frontend/engine_link/analysis_request.h"

namespace brantic::core {

// The book's name among the program's shared files, beside the board pictures' bmp/.
inline constexpr const char* BOOK_FILE_NAME = "brantic.book";

class ColumnSolver {
 public:
  // book_path empty: no book. A missing or refused book leaves the solver working alone.
  ColumnSolver(std::string book_path, std::size_t table_bytes);

  // Worker thread; one run at a time.
  void solve(const AnalysisRequest& request, const std::atomic<int>& abort,
             const ColumnReport& report);

 private:
  std::string book_path_;
  std::size_t table_bytes_;
  std::unique_ptr<solver::Solver> solver_;
  bool book_read_ = false;
  std::optional<solver::OpeningBook> book_;
};

// The finder of a program: one solver for all its runs.
ColumnsFinder column_solver_finder(const std::string& book_path, std::size_t table_bytes);

}  // namespace brantic::core
