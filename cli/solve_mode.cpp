#include "cli/solve_mode.h"

#include <ostream>

namespace brantic::cli {

namespace {

constexpr const char* SOLVE_PROGRESS_PREFIX = "solve: column ";

}  // namespace

SolveSession start_solve_session(const Options& options, const std::string& default_book,
                                 std::ostream& err) {
  SolveSession session;
  // Made before the book is looked at, so each early return below still hands back a session whose
  // solver solve_position can dereference.
  session.solver = std::make_unique<solver::Solver>(solver::NATIVE_TABLE_BYTES);
  if (options.no_book) return session;
  const std::string path = options.book.empty() ? default_book : options.book;
  if (path.empty()) return session;
  solver::BookLoad load = solver::load_opening_book(path);
  switch (load.status) {
    case solver::BookStatus::loaded:
      session.book = std::move(load.book);
      session.has_book = true;
      break;
    case solver::BookStatus::missing:
      // A missing default book passes silently; only one asked for by name gets a message.
      if (!options.book.empty()) err << "brantic-cli: " << path << ": cannot open the book\n";
      break;
    case solver::BookStatus::refused:
      err << "brantic-cli: " << path << ": book refused: " << load.reason << '\n';
      break;
  }
  return session;
}

std::string format_column(const solver::ColumnValue& value) {
  switch (value.kind) {
    case solver::ColumnKind::Full:
      return "full";
    case solver::ColumnKind::Win:
      return value.distance > 0 ? "win " + std::to_string(value.distance) : "win";
    case solver::ColumnKind::Loss:
      return value.distance > 0 ? "loss " + std::to_string(value.distance) : "loss";
    case solver::ColumnKind::Draw:
      return "draw";
    case solver::ColumnKind::Unknown:
      break;
  }
  return "?";
}

std::string solve_position(const std::string& moves, const Board& board, const Options& options,
                           SolveSession& session, std::ostream* progress,
                           const std::atomic<int>& abort) {
  if (options.independent) session.solver->clear();
  const auto report = [progress](int column, const solver::ColumnValue& value) {
    if (progress)
      *progress << SOLVE_PROGRESS_PREFIX << column + 1 << ' ' << format_column(value) << '\n'
                << std::flush;
  };
  const auto values =
      solver::solve_columns(*session.solver, session.has_book ? &session.book : nullptr,
                            board.grid.data(), board.colour, abort, report);
  std::string line = moves;
  for (const solver::ColumnValue& value : values)
    line += ' ' + (solver::column_settled(value) ? format_column(value) : std::string("?"));
  return line;
}

}  // namespace brantic::cli
