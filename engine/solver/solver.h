// The exact solver: the value of a position under perfect play and the distance to its four.
//
// A score-based negamax (see solver_position.h for the score): null-window searches narrow the
// score from both ends, each one a plain alpha-beta with the transposition table keeping the
// bounds proved. At every node the opponent's immediate fours are answered first (one threat
// forces the reply, two lose at once), squares below an opponent's threat are never played, and
// the rest are tried in order of the threats they make, centre columns first among equals. Where
// every column holds an even number of stones, the opponent's answer directly above each move
// bounds the score without a search. The table keys a position and its mirror image alike.
//
// Each solver owns its tables and counters: solvers on different threads never share anything.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/solver/solver_position.h"
#include "engine/solver/solver_table.h"

namespace brantic::solver {

// The table's size is chosen for speed, not depth: one that fits a desktop processor's last-level
// cache answers a probe several times sooner, which outweighs the few more nodes of a table too
// small to keep every bound (16 against 64 MiB: 8 % more nodes, about 1.6 times faster just past
// the opening book).
constexpr std::size_t NATIVE_TABLE_BYTES = std::size_t{16} << 20;
constexpr std::size_t BROWSER_TABLE_BYTES = std::size_t{16} << 20;
// Positions late in the game, which make most of a search's nodes and each stand for a small
// subtree, have a table of their own, small enough for the processor core's own cache (part of the
// bytes given; about a tenth faster just past the opening book).
constexpr int END_TABLE_STONES = 32;
constexpr std::size_t END_TABLE_BYTES = std::size_t{1} << 20;

// What is proved so far: lower <= score <= upper.
struct ScoreBounds {
  int lower;
  int upper;
};

struct SolveResult {
  bool complete;  // false: stopped by the abort flag; only the bounds hold
  int score;      // exact when complete
  ScoreBounds bounds;
};

// Called after every null-window search with the bounds proved so far.
using BoundsListener = std::function<void(const ScoreBounds&)>;

struct Solver {
  explicit Solver(std::size_t table_bytes);

  // The score of the side to move. The position holds no four. abort nonzero: stop soon.
  // A caller that expects a score (from a book, say) has it proved first, in two null-window
  // searches when it is right. A caller that knows bounds passes them as at_least and at_most.
  SolveResult solve(const SolverPosition& position, const std::atomic<int>& abort,
                    const BoundsListener& progress = {}, std::optional<int> expected = {},
                    int at_least = MIN_SCORE, int at_most = MAX_SCORE);

  // Only whether the side to move wins, draws or loses: score is 1, 0 or -1 when complete, and
  // bounds are what the one or two null-window searches around zero proved, often more than the
  // sign (a later solve can start from them). Just past the opening book it takes a half to a
  // third of the exact score's time.
  SolveResult solve_outcome(const SolverPosition& position, const std::atomic<int>& abort,
                            int at_least = MIN_SCORE, int at_most = MAX_SCORE);

  std::uint64_t nodes() const { return nodes_; }
  std::size_t table_bytes() const { return table_.bytes() + end_table_.bytes(); }
  // Forgets every bound, so that the next solve counts nodes as a fresh solver would.
  void clear();

 private:
  int negamax(const SolverPosition& position, int alpha, int beta);
  // One null-window search at probe, narrowing bounds; false when stopped.
  bool narrow(const SolverPosition& position, int probe, ScoreBounds& bounds);

  SolverTable& table_for(int stones) { return stones >= END_TABLE_STONES ? end_table_ : table_; }

  SolverTable table_;
  SolverTable end_table_;
  std::uint64_t nodes_ = 0;
  const std::atomic<int>* abort_ = nullptr;
  bool stopped_ = false;
};

}  // namespace brantic::solver
