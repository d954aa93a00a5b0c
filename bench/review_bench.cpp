// Figures of Review Game and Perfect Opponent with the programs' book and solver (the core's
// ColumnSolver), printed as tables (run pinned to one core: taskset -c 1). The games: every
// position of the oracle files read as a game (14 to 38 moves), and 20 random games of 20 to 42
// moves (the last may make four).
//  1. a whole game reviewed, as the review's run does it: the moves the book answers first, then
//     the rest in order; the time until the book's rows are in, and until every row is; with the
//     solver kept from game to game as a program keeps it, and (random games) with a fresh one;
//  2. Perfect Opponent's move: every column's value of each position of the games, in the book
//     and after it, with its own solver kept through the run;
//  3. how long a review of a new random game takes to stop once told to, 1 to 200 ms after its
//     start (what it could add to the engine's move).
// usage: review_bench ORACLE_DIR BOOK
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_games.h"
#include "bench/bench_setup.h"
#include "engine/solver/move_verdict.h"
#include "frontend/engine_link/column_solver.h"

namespace {

using namespace brantic;
using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The processor time the program has had: on a machine shared with other work the steadier
// figure.
double cpu_seconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

core::AnalysisRequest position_before(const std::string& game, std::size_t move) {
  int colour = 1;
  core::AnalysisRequest request;
  const auto grid = bench::grid_from_moves(game.substr(0, move), colour);
  std::copy(grid.begin(), grid.end(), request.cells.begin());
  request.colour = colour;
  return request;
}

// Whether every column's value came in.
bool values_of(const core::ColumnsFinder& finder, const core::AnalysisRequest& request,
               const std::atomic<int>& abort) {
  core::ColumnValues values = core::unknown_values();
  finder(request, abort,
         [&values](int column, const solver::ColumnValue& value) { values[column] = value; });
  return std::none_of(values.begin(), values.end(), [](const solver::ColumnValue& v) {
    return v.kind == solver::ColumnKind::Unknown;
  });
}

struct ReviewTiming {
  double book_rows;     // seconds until the rows the book answers are in
  double all_rows;      // seconds until every row is
  double all_rows_cpu;  // the processor time that took
  int book_moves;
};

ReviewTiming review(const core::ColumnsFinder& finder, const std::string& game,
                    const std::atomic<int>& abort) {
  static const std::atomic<int> at_once{1};
  const auto start = Clock::now();
  const double cpu_start = cpu_seconds();
  std::vector<bool> done(game.size());
  ReviewTiming timing{0, 0, 0, 0};
  for (std::size_t i = 0; i < game.size() && !abort; ++i) {
    done[i] = values_of(finder, position_before(game, i), at_once);
    timing.book_moves += done[i];
  }
  timing.book_rows = seconds_since(start);
  for (std::size_t i = 0; i < game.size() && !abort; ++i)
    if (!done[i]) values_of(finder, position_before(game, i), abort);
  timing.all_rows = seconds_since(start);
  timing.all_rows_cpu = cpu_seconds() - cpu_start;
  return timing;
}

struct Figures {
  std::vector<double> times;
  void add(double t) { times.push_back(t); }
  void print(const char* what, double scale, const char* unit) {
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    std::printf("%-58s %5zu  p95 %8.3f %s  longest %8.3f %s\n", what, times.size(),
                times[times.size() * 95 / 100] * scale, unit, times.back() * scale, unit);
    std::fflush(stdout);
  }
};

core::ColumnsFinder fresh_finder(const std::string& book) {
  core::ColumnsFinder finder = core::column_solver_finder(book, solver::NATIVE_TABLE_BYTES);
  // The book is read and the table made at the first run, once per program.
  const std::atomic<int> never{0};
  values_of(finder, position_before("4", 1), never);
  return finder;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: review_bench ORACLE_DIR BOOK\n");
    return 2;
  }
  const std::string book = argv[2];
  const std::vector<std::string> oracle = bench::oracle_move_strings(argv[1]);
  std::mt19937 rng(2026);
  std::vector<std::string> random;
  for (int i = 0; i < 20; ++i)
    random.push_back(
        bench::random_move_string(std::uniform_int_distribution<int>(20, 42)(rng), rng, true));
  const std::atomic<int> never{0};

  std::printf("games: %zu from the oracle files, %zu random\n", oracle.size(), random.size());
  std::fflush(stdout);
  {
    const core::ColumnsFinder kept = fresh_finder(book);
    Figures all, all_cpu, book_rows, random_all, random_cpu;
    for (std::size_t i = 0; i < oracle.size(); ++i) {
      const ReviewTiming t = review(kept, oracle[i], never);
      all.add(t.all_rows);
      all_cpu.add(t.all_rows_cpu);
      book_rows.add(t.book_rows);
      if (i % 50 == 49) std::fprintf(stderr, "reviewed %zu games\n", i + 1);
    }
    for (const std::string& game : random) {
      const ReviewTiming t = review(kept, game, never);
      all.add(t.all_rows);
      all_cpu.add(t.all_rows_cpu);
      random_all.add(t.all_rows);
      random_cpu.add(t.all_rows_cpu);
      book_rows.add(t.book_rows);
    }
    all.print("whole game reviewed, solver kept: every row", 1, "s ");
    all_cpu.print("  processor time", 1, "s ");
    random_all.print("  random games alone", 1, "s ");
    random_cpu.print("  random games alone, processor time", 1, "s ");
    book_rows.print("  the book's rows", 1000, "ms");
  }
  {
    Figures fresh, fresh_cpu;
    for (const std::string& game : random) {
      const ReviewTiming t = review(fresh_finder(book), game, never);
      fresh.add(t.all_rows);
      fresh_cpu.add(t.all_rows_cpu);
    }
    fresh.print("whole game reviewed, a fresh solver per game (random games)", 1, "s ");
    fresh_cpu.print("  processor time", 1, "s ");
  }
  {
    const core::ColumnsFinder perfect = fresh_finder(book);
    Figures in_book, after_book, after_book_cpu;
    std::vector<std::string> games = oracle;
    games.insert(games.end(), random.begin(), random.end());
    for (const std::string& game : games) {
      for (std::size_t i = 0; i < game.size(); ++i) {
        const core::AnalysisRequest request = position_before(game, i);
        const auto start = Clock::now();
        const double cpu_start = cpu_seconds();
        values_of(perfect, request, never);
        (i < 9 ? in_book : after_book).add(seconds_since(start));
        if (i >= 9) after_book_cpu.add(cpu_seconds() - cpu_start);
      }
    }
    in_book.print("Perfect Opponent's move, in the book (moves 1 to 9)", 1000, "ms");
    after_book.print("Perfect Opponent's move, after the book", 1, "s ");
    after_book_cpu.print("  processor time", 1, "s ");
  }
  {
    // A review told to stop at a random moment, as Play stops it before the engine's turn.
    const core::ColumnsFinder kept = fresh_finder(book);
    Figures stop;
    std::uniform_int_distribution<int> delay(1, 200);
    for (int round = 0; round < 60; ++round) {
      const std::string game =
          bench::random_move_string(std::uniform_int_distribution<int>(20, 42)(rng), rng, true);
      std::atomic<int> abort{0};
      std::thread worker([&] { review(kept, game, abort); });
      std::this_thread::sleep_for(std::chrono::milliseconds(delay(rng)));
      const auto start = Clock::now();
      abort = 1;
      worker.join();
      stop.add(seconds_since(start));
    }
    stop.print("a running review stopped: from the flag to its end", 1000, "ms");
  }
}
