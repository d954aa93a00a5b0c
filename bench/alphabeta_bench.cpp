// Node search speed: full-window searches of fixed middle-game positions at fixed depths, as
// the move finder prepares them, reported in nodes per second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/evaluation.h"
#include "engine/search.h"
#include "engine/tables.h"
#include "engine/threats.h"

namespace brantic {
namespace {

struct BenchPosition {
  const char* moves;
  int depth;
};

constexpr BenchPosition MIDDLE_GAMES[] = {
    {"4342744643", 17}, {"4474653266", 17}, {"1353565564", 17},
    {"3566312542", 17}, {"2423226345", 17}, {"44444326", 17},
};

Position position_from_moves(const std::string& moves) {
  Position pos{0, 0, YELLOW};
  for (const char ch : moves) make_move(pos, playable_squares(pos) & COLUMN_MASK[ch - '1']);
  return pos;
}

void prepare_root(const Position& pos, int evaluation) {
  compute_threats(pos);
  prepare_search(pos);
  leaf_eval = select_evaluation(evaluation);
}

// Iterative deepening to the benchmark depth, as one move finder call searches.
std::uint64_t search(Position pos, int depth) {
  for (int d = 1; d <= depth; d += 2) alphabeta(&pos, d, -1000, 1000);
  return node_count;
}

void BM_MiddleGames(benchmark::State& state) {
  init_tables();
  const int evaluation = static_cast<int>(state.range(0));
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    for (const BenchPosition& b : MIDDLE_GAMES) {
      state.PauseTiming();
      const Position pos = position_from_moves(b.moves);
      prepare_root(pos, evaluation);
      state.ResumeTiming();
      nodes += search(pos, b.depth);
    }
  }
  state.counters["nodes"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
  state.counters["nodes_per_second"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MiddleGames)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("evaluation")
    ->Unit(benchmark::kMillisecond);

// Node count and time of each full-window search of the empty board, one line per depth.
void report_empty_board() {
  init_tables();
  std::printf("empty board, full window, iterative deepening from depth 1:\n");
  for (int depth = 1; depth <= 13; depth += 2) {
    Position pos{0, 0, YELLOW};
    prepare_root(pos, 0);
    for (Bitboard& killer : killers) killer = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t nodes = search(pos, depth);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("  depth %2d: %10llu nodes %8.4f s\n", depth,
                static_cast<unsigned long long>(nodes), seconds);
  }
}

}  // namespace
}  // namespace brantic

int main(int argc, char** argv) {
  brantic::report_empty_board();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
