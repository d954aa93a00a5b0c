// Move sequences shared by the tests.
#pragma once

#include <vector>

namespace brantic::core {

// 42 columns that fill the board in alternating colours with no four in a line at any point.
inline const std::vector<int> DRAW_SEQUENCE = {1, 1, 4, 2, 3, 3, 4, 2, 2, 5, 6, 2, 3, 4,
                                               2, 4, 6, 5, 1, 0, 1, 5, 3, 4, 4, 1, 1, 6,
                                               2, 6, 6, 6, 0, 0, 3, 0, 5, 3, 0, 0, 5, 5};

// Every other entry of a sequence, starting at first (0 for the first player, 1 for the second).
inline std::vector<int> moves_of(const std::vector<int>& sequence, int first) {
  std::vector<int> moves;
  for (std::size_t i = first; i < sequence.size(); i += 2) moves.push_back(sequence[i]);
  return moves;
}

}  // namespace brantic::core
