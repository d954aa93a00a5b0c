// The engine's moves through a game's positions with Show Analysis off and on. With it on, the
// marks' solver works on each position first (with no book, so that it searches) and is stopped
// after a while, as the game stops it when the engine's turn starts. The engine's moves must not
// differ: the same column at the same depth after the same number of nodes, in about the same time.
// Each search is ended at a fixed depth, so that the comparison does not hang on the clock.
// Then the Game Theoretic Values level, which plays no move: its search alone, and with the marks'
// solver working beside it on a thread of its own (no book, a fresh table, so that it searches),
// as the game runs them; the same values after the same number of nodes, in about the same time
// (run it on two cores: taskset -c 0,1; the search's processor time tells its own work from the
// machine's other load). Prints two tables and exits 1 on any difference.
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_setup.h"
#include "engine/move_finder.h"
#include "engine/search.h"
#include "engine/solver/column_values.h"
#include "engine/status_text.h"
#include "engine/tables.h"

namespace {

using namespace brantic;

// One game's positions in order, each with the engine to move.
constexpr const char* POSITIONS[] = {
    "4",
    "435",
    "4453",
    "1234567",
    "4342744643",
    "263354465331",
    "45654552557667",
    "6676451545544432",
    "544533533552454464",
    "54237464445425567212",
};

// Positions the values search finishes in a few seconds at most.
constexpr const char* VALUES_POSITIONS[] = {
    "4342744643",       "263354465331",       "45654552557667",
    "6676451545544432", "544533533552454464", "54237464445425567212",
};

constexpr int STOP_DEPTH = 15;
constexpr int ROUNDS = 3;
constexpr auto ANALYSIS_TIME = std::chrono::milliseconds(100);

struct Move {
  int column;
  int depth;
  std::uint64_t nodes;
  double seconds;
};

// Ends the search once the line of the stop depth is out: the next iteration's first node sees
// the flag, whatever the clock.
struct DepthStop {
  std::atomic<int>* flag;
  std::string prefix;
};

void stop_at_depth(const char* line, void* context) {
  auto& stop = *static_cast<DepthStop*>(context);
  if (std::string(line).rfind(stop.prefix, 0) == 0) stop.flag->store(1);
}

Move engine_move(const std::array<int, 42>& grid, int colour) {
  std::atomic<int> abort{0};
  StatusText status;
  DepthStop stop{&abort, "depth " + std::to_string(STOP_DEPTH) + "/"};
  status_listen(status, stop_at_depth, &stop);
  const auto start = std::chrono::steady_clock::now();
  const int column = findmove(grid.data(), colour, 1e9, &status, &abort, 0, 0, 0, 0, 0);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {column, last_search.depth, node_count, seconds};
}

// The marks' solving of the position, stopped from another thread after a while.
void interrupted_analysis(solver::Solver& solver, const std::array<int, 42>& grid, int colour) {
  std::atomic<int> abort{0};
  std::thread stopper([&abort] {
    std::this_thread::sleep_for(ANALYSIS_TIME);
    abort = 1;
  });
  solver::solve_columns(solver, nullptr, grid.data(), colour, abort, {});
  stopper.join();
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The processor time of the calling thread: what the search itself took, whatever else the
// machine runs.
double thread_cpu_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct ValuesRun {
  std::array<int, 7> values;
  std::uint64_t nodes;
  double seconds;
  double cpu;            // the search thread's processor time
  double marks_seconds;  // until the marks were all in; -1: not before the search ended
};

// The values search, with the marks' solver beside it when one is given.
ValuesRun values_search(const std::array<int, 42>& grid, int colour, solver::Solver* solver) {
  // The engine keeps its killers and best move from one search to the next.
  std::fill(std::begin(killers), std::end(killers), Bitboard{0});
  root_best_move = 0;
  std::atomic<int> marks_abort{0};
  std::atomic<double> marks_seconds{-1};
  std::thread marks;
  const auto start = std::chrono::steady_clock::now();
  if (solver) {
    solver->clear();
    marks = std::thread([&] {
      const auto values =
          solver::solve_columns(*solver, nullptr, grid.data(), colour, marks_abort, {});
      if (std::all_of(values.begin(), values.end(), solver::column_settled))
        marks_seconds = seconds_since(start);
    });
  }
  std::atomic<int> abort{0};
  StatusText status;
  const double cpu_start = thread_cpu_seconds();
  findmove(grid.data(), colour, 1e9, &status, &abort, 0, 0, 0, 1, 0);
  const double cpu = thread_cpu_seconds() - cpu_start;
  const double seconds = seconds_since(start);
  marks_abort = 1;
  if (marks.joinable()) marks.join();
  ValuesRun run{{}, node_count, seconds, cpu, marks_seconds};
  for (int c = 0; c < 7; ++c) run.values[c] = last_search.column_values[c];
  return run;
}

bool values_searches() {
  std::printf("\nGame Theoretic Values search alone and with the marks' solver beside it\n");
  std::printf("%-22s %12s %9s %9s %10s %10s %9s\n", "position", "nodes", "alone s", "beside s",
              "alone cpu", "beside cpu", "marks s");
  solver::Solver solver(solver::NATIVE_TABLE_BYTES);
  bool same = true;
  ValuesRun total{};
  ValuesRun total_beside{};
  for (const char* position : VALUES_POSITIONS) {
    int colour;
    const auto grid = bench::grid_from_moves(position, colour);
    ValuesRun alone_mean{}, beside_mean{};
    bool marks_in = true, equal = true;
    const ValuesRun reference = values_search(grid, colour, nullptr);
    for (int round = 0; round < ROUNDS; ++round) {
      const ValuesRun alone = values_search(grid, colour, nullptr);
      const ValuesRun beside = values_search(grid, colour, &solver);
      for (const ValuesRun& run : {alone, beside})
        equal = equal && run.values == reference.values && run.nodes == reference.nodes;
      alone_mean.seconds += alone.seconds / ROUNDS;
      alone_mean.cpu += alone.cpu / ROUNDS;
      beside_mean.seconds += beside.seconds / ROUNDS;
      beside_mean.cpu += beside.cpu / ROUNDS;
      beside_mean.marks_seconds += beside.marks_seconds / ROUNDS;
      marks_in = marks_in && beside.marks_seconds >= 0;
    }
    same = same && equal;
    total.seconds += alone_mean.seconds;
    total.cpu += alone_mean.cpu;
    total_beside.seconds += beside_mean.seconds;
    total_beside.cpu += beside_mean.cpu;
    const std::string marks =
        marks_in ? std::to_string(beside_mean.marks_seconds).substr(0, 5) : "later";
    std::printf("%-22s %12" PRIu64 " %9.3f %9.3f %10.3f %10.3f %9s%s\n", position, reference.nodes,
                alone_mean.seconds, beside_mean.seconds, alone_mean.cpu, beside_mean.cpu,
                marks.c_str(), equal ? "" : "   DIFFERENT with the marks beside");
  }
  std::printf(
      "total: %.3f s alone, %.3f s beside the marks; the search's processor time %.3f s alone, "
      "%.3f s beside (mean of %d rounds); values %s\n",
      total.seconds, total_beside.seconds, total.cpu, total_beside.cpu, ROUNDS,
      same ? "identical" : "DIFFER");
  return same;
}

std::vector<Move> play_through(solver::Solver* solver) {
  std::fill(std::begin(killers), std::end(killers), Bitboard{0});
  root_best_move = 0;
  std::vector<Move> moves;
  for (const char* position : POSITIONS) {
    int colour;
    const auto grid = bench::grid_from_moves(position, colour);
    if (solver) interrupted_analysis(*solver, grid, colour);
    moves.push_back(engine_move(grid, colour));
  }
  return moves;
}

}  // namespace

int main() {
  const auto dir = bench::enter_bench_folder("brantic-analysis-move-bench");
  init_tables();
  std::printf("engine moves to depth %d, Show Analysis off and on (analysis stopped after %d ms)\n",
              STOP_DEPTH, static_cast<int>(ANALYSIS_TIME.count()));
  std::printf("%-22s %6s %6s %12s %9s %9s\n", "position", "column", "depth", "nodes", "off s",
              "on s");
  // Alternating rounds, so that the machine's load falls on both alike; the first round of each
  // is the reference the others must match.
  // One solver for the whole run, as a program has.
  solver::Solver solver(solver::NATIVE_TABLE_BYTES);
  std::vector<std::vector<Move>> off, on;
  for (int round = 0; round < ROUNDS; ++round) {
    off.push_back(play_through(nullptr));
    on.push_back(play_through(&solver));
  }
  bool same = true;
  double off_total = 0, on_total = 0;
  for (std::size_t i = 0; i < std::size(POSITIONS); ++i) {
    const Move& reference = off[0][i];
    bool equal = true;
    double off_seconds = 0, on_seconds = 0;
    for (int round = 0; round < ROUNDS; ++round) {
      for (const Move& move : {off[round][i], on[round][i]})
        equal = equal && move.column == reference.column && move.depth == reference.depth &&
                move.nodes == reference.nodes;
      off_seconds += off[round][i].seconds / ROUNDS;
      on_seconds += on[round][i].seconds / ROUNDS;
    }
    same = same && equal;
    off_total += off_seconds;
    on_total += on_seconds;
    std::printf("%-22s %6d %6d %12" PRIu64 " %9.3f %9.3f%s\n", POSITIONS[i], reference.column + 1,
                reference.depth, reference.nodes, off_seconds, on_seconds,
                equal ? "" : "   DIFFERENT with analysis on");
  }
  std::printf("total: %.3f s off, %.3f s on (mean of %d rounds); moves %s\n", off_total, on_total,
              ROUNDS, same ? "identical" : "DIFFER");
  same = values_searches() && same;
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(dir);
  return same ? 0 : 1;
}
