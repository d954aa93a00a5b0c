// The stop rule after an iteration and the learn rule at the end of a search, decided on plain
// values: no clock and no search involved.
#include <gtest/gtest.h>

#include <optional>

#include "engine/learn_rule.h"
#include "engine/stop_rule.h"

namespace brantic {
namespace {

TEST(StopRule, EachReasonStopsAlone) {
  struct Case {
    IterationEnd end;
    bool stop;
  };
  const Case cases[] = {
      {{3.0, 2.9, 7, 120, false, false}, false},  // time left, nothing decided
      {{3.0, 3.0, 7, 120, false, false}, false},  // exactly at the limit goes on
      {{3.0, 3.01, 7, 120, false, false}, true},  // over the time limit
      {{0.8, 0.81, 1, 0, false, false}, true},    // over the limit after depth 1
      {{30.0, 1.0, 7, 301, false, false}, true},  // decided win
      {{30.0, 1.0, 7, -301, false, false}, true},
      {{30.0, 1.0, 7, 300, false, false}, false},
      {{30.0, 1.0, 7, -300, false, false}, false},
      {{30.0, 1.0, 7, 0, true, false}, true},   // aborted
      {{0.0, 5.0, 1, 0, false, false}, false},  // no time limit: depth 3 still runs
      {{0.0, 5.0, 3, 0, false, false}, true},   // ... and ends there
      {{30.0, 1.0, 1, 0, false, true}, true},   // a threat at the root
  };
  for (const Case& c : cases)
    EXPECT_EQ(stop_after_iteration(c.end), c.stop)
        << "max " << c.end.max_seconds << " elapsed " << c.end.elapsed << " depth " << c.end.depth
        << " value " << c.end.value << " aborted " << c.end.aborted << " threat "
        << c.end.root_threat;
}

TEST(LearnRule, DrawsDecidedValuesAndStoppedSearches) {
  struct Case {
    SearchEnd end;
    std::optional<int> learnt;
  };
  const Case cases[] = {
      {{13, 12, 49, false}, 0},  // a draw: stored as 0
      {{13, 12, -49, false}, 0},
      {{13, 12, 50, false}, std::nullopt},  // not drawn enough
      {{11, 12, 0, false}, std::nullopt},   // the last stone not reached
      {{9, 8, 0, false}, std::nullopt},     // too shallow
      {{19, 30, 978, false}, 978},          // a win scored deep enough
      {{19, 30, -901, false}, -901},
      {{19, 30, 990, false}, 990},
      {{19, 30, 991, false}, std::nullopt},  // won too soon to learn
      {{1, 30, 1000, false}, std::nullopt},
      {{19, 30, 900, false}, std::nullopt},
      {{11, 11, 0, true}, std::nullopt},  // the last iteration was aborted
      {{19, 30, 978, true}, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(learnt_value(c.end), c.learnt)
        << "depth " << c.end.depth << " empty " << c.end.empty_squares << " value " << c.end.value
        << " stopped " << c.end.stopped;
}

}  // namespace
}  // namespace brantic
