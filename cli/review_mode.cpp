#include "cli/review_mode.h"

#include <ostream>

#include "engine/solver/move_verdict.h"

namespace brantic::cli {

namespace {

constexpr const char* REVIEW_PROGRESS_PREFIX = "review: move ";

bool all_known(const solver::ColumnValues& values) {
  for (const solver::ColumnValue& value : values) {
    if (!solver::column_settled(value)) return false;
  }
  return true;
}

}  // namespace

void review_game(const std::string& moves, const Options& options, SolveSession& session,
                 std::ostream& out, std::ostream* progress, const std::atomic<int>& abort) {
  if (options.independent) session.solver->clear();
  const solver::OpeningBook* book = session.has_book ? &session.book : nullptr;
  Board board;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    const int column = moves[i] - '1';
    const auto report = [progress, number](int c, const solver::ColumnValue& value) {
      if (progress)
        *progress << REVIEW_PROGRESS_PREFIX << number << " column " << c + 1 << ' '
                  << format_column(value) << '\n'
                  << std::flush;
    };
    const solver::ColumnValues values = solver::solve_columns(
        *session.solver, book, board.grid.data(), board.colour, abort, report);
    std::string line = std::to_string(number) + ' ' + moves[i] + ' ';
    if (all_known(values)) {
      const solver::MoveJudgement judgement = solver::judge_move(values, column);
      line += std::string(solver::verdict_word(judgement.verdict)) + ' ' +
              format_column(judgement.played) + ' ' + format_column(judgement.best);
    } else {
      line += "? " + format_column(values[column]) + " ?";
    }
    out << line << '\n' << std::flush;
    drop_move(board, column);
  }
}

}  // namespace brantic::cli
