// Which finished searches go into the learn file, and with what value.
#pragma once

#include <optional>

namespace brantic {

// A value of magnitude up to 49 counts as a draw once the search has reached the last stone.
constexpr int DRAW_MARGIN = 49;
constexpr int DRAW_MIN_DEPTH = 10;
// Wins and losses scored at ply 10 or deeper.
constexpr int LEARN_BAND_LOW = 901;
constexpr int LEARN_BAND_HIGH = 990;

// How the iterations ended.
struct SearchEnd {
  int depth;  // the loop counter: the last depth, or 2 more when the depths ran out
  int empty_squares;
  int value;
  bool stopped;  // the abort flag cut the search short
};

// The value to learn for the root, or none. A value built from the zeros of aborted nodes proves
// nothing, so a stopped search learns nothing.
constexpr std::optional<int> learnt_value(const SearchEnd& end) {
  if (end.stopped) return std::nullopt;
  const int magnitude = end.value < 0 ? -end.value : end.value;
  if (end.depth >= end.empty_squares && magnitude <= DRAW_MARGIN && end.depth >= DRAW_MIN_DEPTH)
    return 0;
  if (magnitude >= LEARN_BAND_LOW && magnitude <= LEARN_BAND_HIGH) return end.value;
  return std::nullopt;
}

static_assert(learnt_value({13, 12, 49, false}) == 0);
static_assert(!learnt_value({11, 11, 0, true}));

}  // namespace brantic
