#include "engine/solver/position_enumeration.h"

#include <algorithm>

namespace brantic::solver {

namespace {

// The positions one stone deeper than the level given, as sorted canonical keys.
std::vector<PositionKey> next_level(const std::vector<PositionKey>& level) {
  std::vector<PositionKey> next;
  next.reserve(level.size() * 4);
  for (PositionKey key : level) {
    const SolverPosition p = position_from_key(key);
    for (int column = 0; column < COLUMNS; ++column) {
      const Squares move = column_move(p, column);
      if (!move || wins_at_once(p, move)) continue;
      SolverPosition child = p;
      play_square(child, move);
      next.push_back(canonical_key(child));
    }
  }
  std::sort(next.begin(), next.end());
  next.erase(std::unique(next.begin(), next.end()), next.end());
  return next;
}

}  // namespace

std::vector<PositionKey> positions_with_stones(int stones) {
  std::vector<PositionKey> level = {canonical_key(SolverPosition{})};
  for (int s = 0; s < stones; ++s) level = next_level(level);
  return level;
}

std::vector<PositionKey> positions_up_to(int max_stones) {
  std::vector<PositionKey> level = {canonical_key(SolverPosition{})};
  std::vector<PositionKey> all = level;
  for (int s = 0; s < max_stones; ++s) {
    level = next_level(level);
    all.insert(all.end(), level.begin(), level.end());
  }
  // Levels interleave in key order: two stones in column 0 give a smaller key than one in column
  // 3.
  std::sort(all.begin(), all.end());
  return all;
}

}  // namespace brantic::solver
