// The book and the solver as the programs use them, and beside them a solver of the tests' own,
// run directly, whose values the marks, the review and Perfect Opponent must agree with.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/solver/column_values.h"
#include "frontend/board/board_grid.h"
#include "frontend/board/column_marks.h"
#include "frontend/engine_link/column_solver.h"

namespace brantic::core {

struct ExactValues {
  ExactValues() {
    solver::BookLoad load = solver::load_opening_book(BOOK_FILE);
    if (load.status == solver::BookStatus::loaded) book = std::move(load.book);
  }
  const ColumnValues& of(const BoardGrid& grid, int colour) {
    std::array<int, CELLS + 1> key{};
    std::copy(grid.cells.begin(), grid.cells.end(), key.begin());
    key[CELLS] = colour;
    auto found = known.find(key);
    if (found != known.end()) return found->second;
    const std::atomic<int> never{0};
    const ColumnValues values = solver::solve_columns(reference, book ? &*book : nullptr,
                                                      grid.cells.data(), colour, never, {});
    return known.emplace(key, values).first->second;
  }
  std::optional<solver::OpeningBook> book;
  solver::Solver reference{std::size_t{16} << 20};
  std::map<std::array<int, CELLS + 1>, ColumnValues> known;
};

// One of each for the whole test program, as a program makes its solver once.
inline ExactValues& exact_values() {
  static ExactValues values;
  return values;
}

inline const ColumnsFinder& program_solver() {
  static const ColumnsFinder finder = column_solver_finder(BOOK_FILE, std::size_t{16} << 20);
  return finder;
}

}  // namespace brantic::core
