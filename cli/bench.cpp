// brantic-cli bench: fixed positions searched to fixed depths; the node total is the signature.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <ostream>

#include "cli/cli.h"
#include "engine/search.h"
#include "engine/tables.h"
#include "engine/threats.h"

namespace brantic::cli {

namespace {

struct BenchPosition {
  const char* moves;
  int depth;  // the deepest odd iteration
};

// Openings, middle games and endgames; none is a forced move.
constexpr BenchPosition BENCH_POSITIONS[] = {
    {"", 23},
    {"4", 21},
    {"44", 21},
    {"4453", 21},
    {"435", 21},
    {"6514322243", 19},
    {"45143244313354", 21},
    {"74236154534455", 21},
    {"544533533552454464", 23},
    {"344335443314436566", 23},
    {"4673432333646634462257", 21},
    {"1635634233645215225374", 21},
    {"35425464445133342553122311", 15},
    {"45445313566446552543263332", 15},
};

const std::atomic<int> never_abort{0};

}  // namespace

std::uint64_t run_bench(std::ostream& out) {
  init_tables();
  abort_ptr = &never_abort;
  leaf_eval = smart_eval;
  eval_noise = 0;
  std::uint64_t total = 0;
  const auto start = std::chrono::steady_clock::now();
  int index = 0;
  for (const BenchPosition& entry : BENCH_POSITIONS) {
    Board board;
    if (!parse_moves(entry.moves, board).empty()) continue;
    Position pos = position_from_grid(board.grid.data(), board.colour);
    // The move finder's set-up, without the clock and the log.
    compute_threats(pos);
    prepare_search(pos);
    int value = 0;
    int depth = 1;
    for (; depth <= entry.depth && depth <= SQUARES - root_stones; depth += 2) {
      value = alphabeta(&pos, depth, -WIN_SCORE, WIN_SCORE);
      if (value > DECIDED_SCORE || value < -DECIDED_SCORE) break;
    }
    total += node_count;
    char line[160];
    std::snprintf(line, sizeof line, "%2d %-18s depth %2d value %5d move %d nodes %" PRIu64,
                  ++index, entry.moves[0] ? entry.moves : "(empty)",
                  depth > entry.depth ? depth - 2 : depth, value, result_column(root_best_move) + 1,
                  node_count);
    out << line << '\n' << std::flush;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto rate = static_cast<std::uint64_t>(seconds > 0 ? total / seconds : 0);
  char line[160];
  std::snprintf(line, sizeof line, "bench: %" PRIu64 " nodes, %.3f s, %" PRIu64 " nodes/s", total,
                seconds, rate);
  out << line << '\n' << std::flush;
  return total;
}

}  // namespace brantic::cli
