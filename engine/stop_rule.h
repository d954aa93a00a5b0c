// When iterative deepening ends after a normal or Search Win iteration.
#pragma once

#include "engine/search.h"

namespace brantic {

// What the stop rule looks at once an iteration has run.
struct IterationEnd {
  double max_seconds;  // 0: depths 1 and 3 only
  double elapsed;      // seconds since the search set-up
  int depth;
  int value;
  bool aborted;
  bool root_threat;
};

// The time is looked at only here, between iterations, so the nodes pay nothing for it.
constexpr bool stop_after_iteration(const IterationEnd& end) {
  return (end.max_seconds != 0 && end.elapsed > end.max_seconds) || end.value > DECIDED_SCORE ||
         end.value < -DECIDED_SCORE || end.aborted || (end.max_seconds == 0 && end.depth > 1) ||
         end.root_threat;
}

static_assert(stop_after_iteration({3.0, 3.5, 5, 0, false, false}));
static_assert(!stop_after_iteration({3.0, 3.0, 5, 0, false, false}));
static_assert(stop_after_iteration({0.0, 0.0, 3, 0, false, false}));

}  // namespace brantic
