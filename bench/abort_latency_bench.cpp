// Abort latency: the time from setting the abort flag to findmove returning, sampled at many
// moments of long searches (normal at the Infinite level, Search Win and Game Theoretic Values
// from near-empty boards). Prints the worst case and the median per mode.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_setup.h"
#include "engine/move_finder.h"
#include "engine/status_text.h"

namespace {

using namespace brantic;
using Clock = std::chrono::steady_clock;

struct Mode {
  const char* name;
  const char* moves;
  double max_seconds;
  int search_win;
  int values;
};

}  // namespace

int main(int argc, char** argv) {
  const int samples = argc > 1 ? std::atoi(argv[1]) : 40;
  const auto dir = bench::enter_bench_folder("brantic-abort-bench");
  const Mode modes[] = {{"normal (Infinite)", "", 860000.0, 0, 0},
                        {"Search Win", "4", 8600000.0, 1, 0},
                        {"Game Theoretic Values", "44", 8600000.0, 0, 1}};
  std::mt19937 rng(12345);
  // Moments from 30 ms (after the table clearing) to 3 s into the search.
  std::uniform_int_distribution<int> moment_ms(30, 3000);
  double overall_worst = 0;
  for (const Mode& mode : modes) {
    std::vector<double> latencies;
    for (int i = 0; i < samples; ++i) {
      int colour;
      const auto grid = bench::grid_from_moves(mode.moves, colour);
      StatusText status;
      std::atomic<int> abort_flag{0};
      std::atomic<Clock::rep> returned_at{0};
      std::thread engine([&] {
        findmove(grid.data(), colour, mode.max_seconds, &status, &abort_flag, mode.search_win, 0, 0,
                 mode.values, 0);
        returned_at.store(Clock::now().time_since_epoch().count());
      });
      std::this_thread::sleep_for(std::chrono::milliseconds(moment_ms(rng)));
      const auto set_at = Clock::now();
      abort_flag.store(1);
      engine.join();
      const bool ran_out = returned_at.load() < set_at.time_since_epoch().count();
      if (ran_out) continue;  // the search ended by itself before the flag was set
      latencies.push_back(std::chrono::duration<double, std::milli>(
                              Clock::duration(returned_at.load()) - set_at.time_since_epoch())
                              .count());
    }
    std::sort(latencies.begin(), latencies.end());
    if (latencies.empty()) continue;
    const double worst = latencies.back();
    overall_worst = std::max(overall_worst, worst);
    std::printf("%-22s %3zu samples: worst %.3f ms, median %.3f ms\n", mode.name, latencies.size(),
                worst, latencies[latencies.size() / 2]);
  }
  std::printf("abort latency: worst %.3f ms (target: at most 20 ms)\n", overall_worst);
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(dir);
  return 0;
}
