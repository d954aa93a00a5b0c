// Figures of the exact solver, printed as tables (run pinned to one core: taskset -c 1):
//  1. the solver alone (no book) against the values search the marks used before, on the oracle
//     positions, by stone band, the two alternating position by position;
//  2. settle time, book and solver: until all seven columns are known, at every oracle position
//     and at 20 random positions per stone count 0..30; a settle that outlasts the cap is
//     stopped and counted at the cap (its row says how many);
//  3. the solver's table size.
// usage: solver_settle_bench ORACLE_DIR [BOOK] [CAP_SECONDS] [--settle-only]
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/bench_setup.h"
#include "engine/solver/column_values.h"
#include "engine/tables.h"
#include "engine/values_analysis.h"

namespace {

using namespace brantic;
using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Collects the text before the first blank of each line in both files, skipping empty lines and
// those starting with #. A line without a blank is taken whole, since find then returns npos. A
// file that cannot be opened adds nothing.
std::vector<std::string> oracle_moves(const std::string& folder) {
  std::vector<std::string> moves;
  for (const char* name : {"solved-positions.txt", "solved-quiet-positions.txt"}) {
    std::ifstream in(folder + "/" + name);
    std::string line;
    while (std::getline(in, line))
      if (!line.empty() && line[0] != '#') moves.push_back(line.substr(0, line.find(' ')));
  }
  return moves;
}

// Random legal moves with no four made; the game is never over.
std::string random_moves(int stones, std::mt19937& rng) {
  // A game that comes to a four is thrown away whole and a new one begun, so the stone count asked
  // for is met exactly. For 0 stones the inner loop does not run and the empty board is returned.
  for (;;) {
    solver::SolverPosition p;
    std::string moves;
    bool over = false;
    while (static_cast<int>(moves.size()) < stones && !over) {
      const int column = std::uniform_int_distribution<int>(0, 6)(rng);
      const solver::Squares move = solver::column_move(p, column);
      if (!move) continue;
      over = solver::wins_at_once(p, move);
      solver::play_square(p, move);
      moves += static_cast<char>('1' + column);
    }
    if (!over) return moves;
  }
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

// Times one solve_columns call under the cap. Success is judged by the values and not by the flag:
// a solve with no unknown column left counts as settled even if the cap has just passed. Otherwise
// the cap stands in for the time, so a mean that includes capped runs is a lower bound.
Timing settle(solver::Solver& solver, const solver::OpeningBook* book, const std::string& moves,
              double cap) {
  int colour = 1;
  const auto grid = bench::grid_from_moves(moves, colour);
  std::atomic<int> abort{0};
  CapTimer timer(cap, abort);
  const auto start = Clock::now();
  const auto values = solver::solve_columns(solver, book, grid.data(), colour, abort, {});
  const double seconds = seconds_since(start);
  const bool settled = std::none_of(values.begin(), values.end(), [](const auto& v) {
    return v.kind == solver::ColumnKind::Unknown;
  });
  return {settled ? seconds : cap, settled};
}

Timing values_search(const std::string& moves, double cap) {
  int colour = 1;
  const auto grid = bench::grid_from_moves(moves, colour);
  std::atomic<int> abort{0};
  CapTimer timer(cap, abort);
  const auto start = Clock::now();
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
      // Done before settle starts its clock, so neither the clearing nor entries left by an
      // earlier position affect the time.
      solver.clear();
      const Timing s = settle(solver, nullptr, moves, cap);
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
    // The ratio is the values search's mean over the solver's: 0.5 s against 0.02 s prints 25.0x.
    // An empty band has two zero means and prints 0.0 instead of dividing.
    std::printf("%2d-%-2d   %9zu  %9.4f  %9.4f  %6.1fx  %d/%d\n", band.low, band.high,
                band.solver.size(), ms, mv, ms > 0 ? mv / ms : 0.0, band.solver_capped,
                band.values_capped);
  }
  std::fflush(stdout);
}

void settle_times(const std::vector<std::string>& oracle, const solver::OpeningBook* book,
                  double cap) {
  solver::Solver solver(solver::NATIVE_TABLE_BYTES);
  std::vector<double> all;
  int capped = 0;
  // Feeds all and capped for oracle and random positions alike, so the closing line covers the
  // oracle positions plus 31 rows of 20, or 620 random ones. The solver is not cleared in between,
  // so what its table holds can shorten later settles.
  const auto measure = [&](const std::string& moves) {
    const Timing t = settle(solver, book, moves, cap);
    all.push_back(t.seconds);
    capped += !t.settled;
    return t;
  };
  std::vector<double> oracle_times;
  for (const std::string& moves : oracle) oracle_times.push_back(measure(moves).seconds);
  std::mt19937 rng(2026);
  std::printf("settle time (book depth %d, one solver kept through the run, cap %.0f s)\n",
              book ? book->depth : -1, cap);
  std::printf("stones  mean s    longest s  capped\n");
  for (int stones = 0; stones <= 30; ++stones) {
    std::vector<double> times;
    int row_capped = 0;
    for (int i = 0; i < 20; ++i) {
      const Timing t = measure(random_moves(stones, rng));
      times.push_back(t.seconds);
      row_capped += !t.settled;
    }
    std::printf("%6d  %8.4f  %9.4f  %d\n", stones, mean(times),
                *std::max_element(times.begin(), times.end()), row_capped);
    std::fflush(stdout);
  }
  std::sort(all.begin(), all.end());
  std::sort(oracle_times.begin(), oracle_times.end());
  // Needs a sorted list. With 620 times the index is 620 * 95 / 100 = 589, the 590th shortest.
  const auto p95 = [](const std::vector<double>& v) { return v[(v.size() * 95) / 100]; };
  std::printf("oracle positions: %zu, 95th percentile %.4f s, longest %.4f s\n",
              oracle_times.size(), p95(oracle_times), oracle_times.back());
  std::printf("all %zu positions: 95th percentile %.4f s, longest %.4f s, %d capped at %.0f s\n",
              all.size(), p95(all), all.back(), capped, cap);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: solver_settle_bench ORACLE_DIR [BOOK] [CAP_SECONDS] [--settle-only]\n");
    return 2;
  }
  // The oracle files and the book are read before enter_bench_folder changes the current
  // directory; relative paths from the command line would not lead to them afterwards.
  const std::vector<std::string> oracle = oracle_moves(argv[1]);
  solver::BookLoad load{solver::BookStatus::missing, {}, {}};
  // An empty BOOK argument counts as none, which lets a cap be given without a book.
  if (argc > 2 && argv[2][0]) load = solver::load_opening_book(std::string(argv[2]));
  // The values search writes nothing, but the engine's files belong out of the way all the same.
  bench::enter_bench_folder("brantic-solver-bench");
  init_tables();
  if (load.status == solver::BookStatus::refused)
    std::printf("book refused: %s\n", load.reason.c_str());
  const double cap = argc > 3 ? std::atof(argv[3]) : 10.0;
  // Recognised as the fourth argument only, so a book (or an empty string) and a cap must come
  // before it.
  const bool settle_only = argc > 4 && std::string(argv[4]) == "--settle-only";
  std::printf("solver table: %zu bytes\n",
              solver::Solver(solver::NATIVE_TABLE_BYTES).table_bytes());
  if (!settle_only) solver_against_values(oracle, cap);
  settle_times(oracle, load.status == solver::BookStatus::loaded ? &load.book : nullptr, cap);
  return 0;
}
