// The solver's transposition table: one bound per entry, in five bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/solver/solver_position.h"

namespace brantic::solver {

// A proved bound on a position's score.
struct TableBound {
  enum Kind : std::uint8_t { None, Upper, Lower };
  Kind kind;
  int score;
};

// The low 32 bits of the key and the bound. The table's size is a prime above 2^17, so the key's
// remainder (its slot) and its low 32 bits together tell every 49-bit key apart: a hit is exact.
struct TableEntry {
  std::uint8_t key_low[4];
  std::uint8_t bound;  // 0 empty; 1..SCORE_SPAN upper bounds; above that lower bounds
};
static_assert(sizeof(TableEntry) == 5);

constexpr int SCORE_SPAN = MAX_SCORE - MIN_SCORE + 1;
static_assert(2 * SCORE_SPAN < 256);

class SolverTable {
 public:
  explicit SolverTable(std::size_t bytes);

  TableBound get(PositionKey key) const;
  void put(PositionKey key, TableBound bound);
  // Starts loading the key's slot, for a probe soon after.
  void prefetch(PositionKey key) const;
  void clear();
  std::size_t entries() const { return static_cast<std::size_t>(count_); }
  std::size_t bytes() const { return entries() * sizeof(TableEntry); }

 private:
  // key % count_, through the reciprocal: a division takes as long as the rest of a probe. The
  // key has 49 bits, within a double's exact range, so the quotient is off by one at most.
  TableEntry& slot(PositionKey key) const {
    const auto quotient = static_cast<std::int64_t>(static_cast<double>(key) * reciprocal_);
    std::int64_t rest = static_cast<std::int64_t>(key) - quotient * count_;
    if (rest < 0) rest += count_;
    if (rest >= count_) rest -= count_;
    return entries_[rest];
  }

  std::int64_t count_;
  double reciprocal_;
  std::unique_ptr<TableEntry[]> entries_;
};

}  // namespace brantic::solver
