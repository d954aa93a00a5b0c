// The levels and evaluations of the Options menu.
#pragma once

#include <array>

namespace brantic::core {

constexpr int LEVEL_COUNT = 7;
constexpr int GAME_THEORETIC_VALUES_LEVEL = 5;
constexpr int SEARCH_WIN_LEVEL = 6;
constexpr int EVALUATION_COUNT = 3;

// Thinking time per level, in tenths of a second.
constexpr std::array<int, LEVEL_COUNT> level_times = {0, 8, 30, 300, 8600000, 86000000, 86000000};

}  // namespace brantic::core
