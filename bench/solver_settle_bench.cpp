// Figures of the exact solver, printed as tables (run pinned to one core: taskset -c 1):
//  1. the solver alone (no book) against the values search the marks used before, on the oracle
//     positions, by stone band, the two alternating position by position;
//  2. the marks' times, book and solver, at every oracle position and at 20 random positions
//     per stone count 0..30: until every column's outcome (win, draw or loss) is shown and until
//     every distance is, as the marks come now (outcomes first), against the same times when
//     every column is solved exactly in turn, as before (outcome and distance together); the two
//     alternate position by position, each with its own solver kept through the run. A run that
//     outlasts the cap is stopped and counted at the cap (its row says how many);
//  3. the solver's table size.
// Times are processor seconds (see cpu_seconds).
// usage: solver_settle_bench ORACLE_DIR [BOOK] [CAP_SECONDS] [--settle-only]
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/bench_games.h"
#include "bench/bench_setup.h"
#include "engine/solver/column_values.h"
#include "engine/tables.h"
#include "engine/values_analysis.h"

namespace {

using namespace brantic;
using Clock = std::chrono::steady_clock;

// Processor time of the process: on a core of its own the time the player waits, and on a busy
// machine the steadier figure (the cap's timer only sleeps meanwhile).
double cpu_seconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double seconds_since(double start) {
  return cpu_seconds() - start;
}

// Sets the flag after the cap unless the work ends first.
struct CapTimer {
  // The thread looks at the clock and at done about every 2 ms, so the flag can go up that much
  // after the cap. It is held by reference and must outlive the timer: callers have to declare it
  // first.
  CapTimer(double seconds, std::atomic<int>& flag) {
    thread = std::thread([this, seconds, &flag] {
      const auto end = Clock::now() + std::chrono::duration<double>(seconds);
      while (!done.load() && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (!done.load()) flag.store(1);
    });
  }
  // After the join nothing can set the flag any more. The wait for the thread's last sleep falls
  // after the callers have taken their time, so it is not measured.
  ~CapTimer() {
    done.store(true);
    thread.join();
  }
  std::atomic<bool> done{false};
  std::thread thread;
};

struct Timing {
  double seconds;
  bool settled;
};

// The marks' two moments: every column's outcome shown, every distance shown.
struct MarksTiming {
  Timing outcome;
  Timing distance;
};

bool outcome_known(const solver::ColumnValue& value) {
  return value.kind != solver::ColumnKind::Unknown;
}

// As the marks come: the book's and the immediate columns, then the outcomes, then distances.
MarksTiming outcomes_first(solver::Solver& solver, const solver::OpeningBook* book,
                           const std::string& moves, double cap) {
  int colour = 1;
  const auto grid = bench::grid_from_moves(moves, colour);
  std::atomic<int> abort{0};
  CapTimer timer(cap, abort);
  std::array<solver::ColumnValue, COLUMNS> seen{};
  for (auto& value : seen) value = {solver::ColumnKind::Unknown, 0};
  const double start = cpu_seconds();
  double outcome_seconds = -1;
  const auto values = solver::solve_columns(
      solver, book, grid.data(), colour, abort, [&](int column, const solver::ColumnValue& v) {
        seen[column] = v;
        if (outcome_seconds < 0 && std::all_of(seen.begin(), seen.end(), outcome_known))
          outcome_seconds = seconds_since(start);
      });
  const double seconds = seconds_since(start);
  const bool settled = std::all_of(values.begin(), values.end(), solver::column_settled);
  if (outcome_seconds < 0) outcome_seconds = seconds;  // no column to solve
  const bool outcomes = std::all_of(values.begin(), values.end(), outcome_known);
  return {{outcomes ? outcome_seconds : cap, outcomes}, {settled ? seconds : cap, settled}};
}

// As before: each column solved exactly in turn, its outcome shown with its distance.
Timing exact_in_turn(solver::Solver& solver, const solver::OpeningBook* book,
                     const std::string& moves, double cap) {
  int colour = 1;
  const auto grid = bench::grid_from_moves(moves, colour);
  std::atomic<int> abort{0};
  CapTimer timer(cap, abort);
  const double start = cpu_seconds();
  // The columns known without a search, from a pass whose solver is stopped at once.
  const std::atomic<int> stopped{1};
  auto values = solver::solve_columns(solver, book, grid.data(), colour, stopped, {});
  const solver::SolverPosition p = solver::position_from_grid(grid.data(), colour);
  int at_least = solver::MIN_SCORE;
  if (book) {
    if (const auto score = solver::book_score(*book, p)) at_least = -*score;
  }
  const bool symmetric = solver::position_key(p) == solver::mirrored_key(solver::position_key(p));
  for (int column : solver::CENTRE_FIRST) {
    if (solver::column_settled(values[column])) continue;
    const int mirror = COLUMNS - 1 - column;
    if (symmetric && solver::column_settled(values[mirror])) {
      values[column] = values[mirror];
      continue;
    }
    solver::SolverPosition child = p;
    solver::play_square(child, solver::column_move(p, column));
    const solver::SolveResult result = solver.solve(child, abort, {}, {}, at_least);
    if (!result.complete) return {cap, false};
    values[column] = solver::column_value_from_score(-result.score, child.stones);
  }
  return {seconds_since(start), true};
}

Timing values_search(const std::string& moves, double cap) {
  int colour = 1;
  const auto grid = bench::grid_from_moves(moves, colour);
  std::atomic<int> abort{0};
  CapTimer timer(cap, abort);
  const double start = cpu_seconds();
  const ValuesResult result = analyse_values(grid.data(), colour, 0, abort, nullptr, nullptr);
  const double seconds = seconds_since(start);
  return {result.finished ? seconds : cap, result.finished};
}

// Both stone counts are inclusive. The two lists get their entries in pairs, one per position in
// the band, so the means compare the same positions.
struct Band {
  int low, high;
  std::vector<double> solver, values;
  int solver_capped = 0, values_capped = 0;
};

double mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0 : sum / v.size();
}

void solver_against_values(const std::vector<std::string>& oracle, double cap) {
  std::vector<Band> bands;
  for (const auto& [low, high] :
       {std::pair{10, 13}, {14, 17}, {18, 21}, {22, 25}, {26, 29}, {30, 42}})
    bands.push_back({low, high, {}, {}});
  solver::Solver solver(solver::NATIVE_TABLE_BYTES);
  for (const std::string& moves : oracle) {
    const int stones = static_cast<int>(moves.size());
    for (Band& band : bands) {
      if (stones < band.low || stones > band.high) continue;
      solver.clear();
      const Timing s = outcomes_first(solver, nullptr, moves, cap).distance;
      const Timing v = values_search(moves, cap);
      band.solver.push_back(s.seconds);
      band.values.push_back(v.seconds);
      band.solver_capped += !s.settled;
      band.values_capped += !v.settled;
    }
  }
  std::printf(
      "solver alone (no book, fresh table) vs values search, mean seconds per position"
      " (cap %.0f s)\n",
      cap);
  std::printf("stones  positions  solver     values     ratio  capped(solver/values)\n");
  for (const Band& band : bands) {
    const double ms = mean(band.solver), mv = mean(band.values);
    std::printf("%2d-%-2d   %9zu  %9.4f  %9.4f  %6.1fx  %d/%d\n", band.low, band.high,
                band.solver.size(), ms, mv, ms > 0 ? mv / ms : 0.0, band.solver_capped,
                band.values_capped);
  }
  std::fflush(stdout);
}

// Sorted times and how many were capped.
struct Sample {
  std::vector<double> seconds;
  int capped = 0;
  void add(const Timing& t) {
    seconds.push_back(t.seconds);
    capped += !t.settled;
  }
  double p95() const {
    std::vector<double> v = seconds;
    std::sort(v.begin(), v.end());
    return v[(v.size() * 95) / 100];
  }
  double longest() const { return *std::max_element(seconds.begin(), seconds.end()); }
};

// The three figures of one set of positions.
struct MarksSample {
  Sample before, outcome, distance;
};

void print_summary(const char* name, const MarksSample& m) {
  std::printf("%-16s %5zu  %8.4f %8.4f   %8.4f %8.4f   %8.4f %8.4f   %d/%d/%d\n", name,
              m.before.seconds.size(), m.before.p95(), m.before.longest(), m.outcome.p95(),
              m.outcome.longest(), m.distance.p95(), m.distance.longest(), m.before.capped,
              m.outcome.capped, m.distance.capped);
}

void settle_times(const std::vector<std::string>& oracle, const solver::OpeningBook* book,
                  double cap) {
  solver::Solver solver_now(solver::NATIVE_TABLE_BYTES);
  solver::Solver solver_before(solver::NATIVE_TABLE_BYTES);
  MarksSample all, oracle_sample;
  bool before_first = true;
  const auto measure = [&](const std::string& moves, MarksSample& row) {
    Timing before{};
    MarksTiming now{};
    if (before_first) before = exact_in_turn(solver_before, book, moves, cap);
    now = outcomes_first(solver_now, book, moves, cap);
    if (!before_first) before = exact_in_turn(solver_before, book, moves, cap);
    before_first = !before_first;
    for (MarksSample* m : {&row, &all}) {
      m->before.add(before);
      m->outcome.add(now.outcome);
      m->distance.add(now.distance);
    }
  };
  for (const std::string& moves : oracle) measure(moves, oracle_sample);
  std::mt19937 rng(2026);
  std::printf(
      "marks' times (book depth %d, cap %.0f s): before = each column exact in turn (outcome "
      "with distance); now = every outcome shown, then every distance\n",
      book ? book->depth : -1, cap);
  std::printf(
      "stones  before mean  longest   outcome mean  longest   distance mean  longest  "
      "capped\n");
  for (int stones = 0; stones <= 30; ++stones) {
    MarksSample row;
    for (int i = 0; i < 20; ++i) measure(bench::random_move_string(stones, rng, false), row);
    std::printf("%6d  %11.4f %8.4f   %12.4f %8.4f   %13.4f %8.4f  %d/%d/%d\n", stones,
                mean(row.before.seconds), row.before.longest(), mean(row.outcome.seconds),
                row.outcome.longest(), mean(row.distance.seconds), row.distance.longest(),
                row.before.capped, row.outcome.capped, row.distance.capped);
    std::fflush(stdout);
  }
  std::printf(
      "\nseconds          count  before: p95  longest   outcome: p95 longest  "
      "distance: p95 longest  capped\n");
  print_summary("oracle positions", oracle_sample);
  print_summary("all positions", all);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: solver_settle_bench ORACLE_DIR [BOOK] [CAP_SECONDS] [--settle-only]\n");
    return 2;
  }
  const std::vector<std::string> oracle = bench::oracle_move_strings(argv[1]);
  solver::BookLoad load{solver::BookStatus::missing, {}, {}};
  if (argc > 2 && argv[2][0]) load = solver::load_opening_book(std::string(argv[2]));
  // The values search writes nothing, but the engine's files belong out of the way all the same.
  bench::enter_bench_folder("brantic-solver-bench");
  init_tables();
  if (load.status == solver::BookStatus::refused)
    std::printf("book refused: %s\n", load.reason.c_str());
  const double cap = argc > 3 ? std::atof(argv[3]) : 10.0;
  const bool settle_only = argc > 4 && std::string(argv[4]) == "--settle-only";
  std::printf("solver table: %zu bytes\n",
              solver::Solver(solver::NATIVE_TABLE_BYTES).table_bytes());
  if (!settle_only) solver_against_values(oracle, cap);
  settle_times(oracle, load.status == solver::BookStatus::loaded ? &load.book : nullptr, cap);
  return 0;
}
