// Growing a window inside the screen's available area, the same in every desktop shell.
#pragma once

#include <algorithm>

namespace brantic::core {

// A stretch of screen along one axis: from start, length pixels.
struct Span {
  int start;
  int length;
  bool operator==(const Span&) const = default;
};

// The window's frame along one axis after it grows by growth pixels: as long as the available
// area allows (never shorter than it was), moved back inside the area where its end would leave
// it, and its start never before the area's.
constexpr Span grown_span(Span frame, Span available, int growth) {
  const int length = std::min(frame.length + growth, std::max(frame.length, available.length));
  const int end_limit = available.start + available.length;
  int start = std::min(frame.start, end_limit - length);
  start = std::max(start, available.start);
  return {start, length};
}

}  // namespace brantic::core
