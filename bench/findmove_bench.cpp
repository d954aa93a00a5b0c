// Whole findmove calls at the Intermediate limit (0.8 s): nodes per second and depth reached on a
// fixed set of positions. Prints a table; run from any folder (it works in a temporary one, since
// the engine writes its log and learn file into the current directory).
#include <array>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/bench_setup.h"
#include "engine/move_finder.h"
#include "engine/search.h"
#include "engine/status_text.h"

namespace {

using namespace brantic;

// Openings, middle games and endgames without a threat at the root.
constexpr const char* POSITIONS[] = {
    "",
    "4",
    "44",
    "4453",
    "1234567",
    "435",
    "4342744643",
    "263354465331",
    "45654552557667",
    "6676451545544432",
    "544533533552454464",
    "54237464445425567212",
};

}  // namespace

int main(int argc, char** argv) {
  const double seconds_limit = argc > 1 ? std::atof(argv[1]) : 0.8;
  const auto dir = bench::enter_bench_folder("brantic-findmove-bench");
  StatusText status;
  std::atomic<int> abort_flag{0};
  std::uint64_t total_nodes = 0;
  double total_seconds = 0;
  std::printf("findmove at %.2f s (Smart evaluation)\n", seconds_limit);
  std::printf("%-24s %6s %12s %8s %12s\n", "position", "depth", "nodes", "seconds", "nodes/s");
  for (const char* moves : POSITIONS) {
    int colour;
    const auto grid = bench::grid_from_moves(moves, colour);
    const auto start = std::chrono::steady_clock::now();
    const int result =
        findmove(grid.data(), colour, seconds_limit, &status, &abort_flag, 0, 0, 0, 0, 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The loop counter is the last depth searched unless the loop ran out of depths.
    int depth = last_search.depth;
    if (depth > 42 - static_cast<int>(std::string(moves).size())) depth -= 2;
    total_nodes += node_count;
    total_seconds += seconds;
    std::printf("%-24s %6d %12" PRIu64 " %8.3f %12.0f   (move %d, value %d)\n",
                moves[0] ? moves : "(empty)", last_search.forced ? 0 : depth, node_count, seconds,
                node_count / seconds, result + 1, last_search.value);
  }
  std::printf("total: %" PRIu64 " nodes in %.3f s, %.0f nodes/s\n", total_nodes, total_seconds,
              total_nodes / total_seconds);
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(dir);
  return 0;
}
