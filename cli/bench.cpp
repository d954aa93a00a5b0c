// brantic-cli bench: fixed positions searched to fixed depths; the node total is the signature.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <ostream>

#include "cli/cli.h"
#include "engine/search.h"
#include "engine/solver/solver.h"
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

// Middle games and endgames the exact solver settles in a fraction of a second each.
constexpr const char* SOLVER_BENCH_POSITIONS[] = {
    "45143244313354",
    "74236154534455",
    "544533533552454464",
    "344335443314436566",
    "4673432333646634462257",
    "1635634233645215225374",
    "35425464445133342553122311",
    "45445313566446552543263332",
};

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void print_rate_line(std::ostream& out, const char* name, std::uint64_t total, double seconds) {
  const auto rate = static_cast<std::uint64_t>(seconds > 0 ? total / seconds : 0);
  char line[160];
  std::snprintf(line, sizeof line, "%s: %" PRIu64 " nodes, %.3f s, %" PRIu64 " nodes/s", name,
                total, seconds, rate);
  out << line << '\n' << std::flush;
}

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
  print_rate_line(out, "bench", total, seconds_since(start));
  return total;
}

std::uint64_t run_solver_bench(std::ostream& out) {
  solver::Solver solver(solver::NATIVE_TABLE_BYTES);
  std::uint64_t total = 0;
  double seconds = 0;  // searching only, not emptying the table
  int index = 0;
  for (const char* moves : SOLVER_BENCH_POSITIONS) {
    Board board;
    if (!parse_moves(moves, board).empty()) continue;
    // Each position from an empty table, so that its count does not depend on the ones before.
    solver.clear();
    const auto start = std::chrono::steady_clock::now();
    const solver::SolveResult result =
        solver.solve(solver::position_from_grid(board.grid.data(), board.colour), never_abort);
    seconds += seconds_since(start);
    total += solver.nodes();
    char line[160];
    std::snprintf(line, sizeof line, "%2d %-26s score %3d nodes %" PRIu64, ++index, moves,
                  result.score, solver.nodes());
    out << line << '\n' << std::flush;
  }
  print_rate_line(out, "bench solver", total, seconds);
  return total;
}

}  // namespace brantic::cli
