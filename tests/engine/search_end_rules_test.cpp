// The learn rule at the end of a search, decided on plain values: no search involved.
#include <gtest/gtest.h>

#include <optional>

#include "engine/learn_rule.h"

namespace brantic {
namespace {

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
