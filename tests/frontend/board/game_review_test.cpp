// The review's plain data: which game a record holds, and the rows, summaries and turning point
// built from the values known so far.
#include "frontend/board/game_review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frontend/test_games.h"

namespace brantic::core {
namespace {

MoveList record_of(const std::vector<int>& moves, int current, int count) {
  MoveList record;
  clear_record(record);
  for (std::size_t i = 0; i < moves.size(); ++i) record.moves[i] = moves[i];
  record.current = current;
  record.count = count;
  return record;
}

TEST(ReviewedGame, IsTheRecordUpToItsCountAsFarAsItIsALegalGame) {
  struct Case {
    std::string name;
    MoveList record;
    std::vector<int> game;
  };
  const std::vector<int> four = {0, 1, 0, 1, 0, 1, 0, 1, 2};
  const std::vector<Case> cases = {
      {"stepped back to its middle", record_of({3, 3, 4, 2}, 2, 4), {3, 3, 4, 2}},
      {"entries past the count", record_of({3, 3, 4, 2}, 3, 3), {3, 3, 4}},
      {"emptied after its end", record_of(four, 0, 0), {0, 1, 0, 1, 0, 1, 0}},
      {"moves after a four", record_of(four, 0, 9), {0, 1, 0, 1, 0, 1, 0}},
      {"a full board emptied after its end", record_of(DRAW_SEQUENCE, 0, 0), DRAW_SEQUENCE},
      {"an entry that does not fit", record_of({0, 0, 0, 0, 0, 0, 0, 2}, 0, 8), {0, 0, 0, 0, 0, 0}},
      {"no column", record_of({3, 9, 4}, 0, 3), {3}},
      {"full board", record_of(DRAW_SEQUENCE, 42, 42), DRAW_SEQUENCE},
      {"new", record_of({}, 0, 0), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(reviewed_game(c.record), c.game) << c.name;
}

constexpr solver::ColumnValue F{solver::ColumnKind::Full, 0};
constexpr solver::ColumnValue D{solver::ColumnKind::Draw, 0};
constexpr solver::ColumnValue win(int distance) {
  return {solver::ColumnKind::Win, distance};
}
constexpr solver::ColumnValue loss(int distance) {
  return {solver::ColumnKind::Loss, distance};
}

TEST(GameReview, RowsSummariesAndTheFirstTurningPoint) {
  const std::vector<int> game = {3, 4, 4, 3};
  std::vector<std::optional<ColumnValues>> values(game.size());
  values[0] = ColumnValues{loss(10), loss(12), D, win(33), D, loss(12), loss(10)};
  values[1] = ColumnValues{loss(8), loss(8), loss(8), loss(8), loss(6), loss(8), loss(8)};
  values[2] = ColumnValues{F, F, D, win(33), D, F, F};
  GameReview review = build_review(game, values, 2);
  ASSERT_EQ(review.rows.size(), 4u);
  EXPECT_EQ(review.shown_move, 2);
  EXPECT_EQ(row_text(review.rows[0]),
            "move 1, yellow, column 4: best, win in 33; best column 4, "
            "win in 33");
  EXPECT_EQ(row_text(review.rows[1]),
            "move 2, red, column 5: inaccuracy, loss in 6; best column "
            "4, loss in 8");
  EXPECT_EQ(row_text(review.rows[2]),
            "move 3, yellow, column 5: mistake, draw; best column 4, "
            "win in 33");
  EXPECT_TRUE(review.rows[2].turning_point);
  EXPECT_EQ(row_text(review.rows[3]), "move 4, red, column 4: waiting");
  EXPECT_EQ(review.yellow_summary, "Yellow: 1 best, 0 inaccuracies, 1 mistake, 0 blunders");
  EXPECT_EQ(review.red_summary,
            "Red: 0 best, 1 inaccuracy, 0 mistakes, 0 blunders, 1 move still being computed");
  EXPECT_EQ(review.first_turning_point,
            "Move 3: column 5 gave up the win; column 4 kept it (win in 33).");
  EXPECT_GT(bar_height(review.rows[0]), 0.0);                         // yellow wins after it
  EXPECT_GT(bar_height(review.rows[1]), bar_height(review.rows[0]));  // and sooner
  EXPECT_EQ(bar_height(review.rows[2]), 0.0);                         // a draw
  EXPECT_EQ(bar_height(review.rows[3]), 0.0);                         // waiting

  // A turning point is named only once every move before it is known.
  values[0].reset();
  EXPECT_EQ(build_review(game, values, 0).first_turning_point,
            "Turning points: still being computed.");
  values = {ColumnValues{D, D, D, D, D, D, D}};
  EXPECT_EQ(build_review({3}, values, 1).first_turning_point,
            "No turning point: the outcome under perfect play never changed.");
  EXPECT_EQ(build_review({}, {}, 0).first_turning_point, "");
  // Red's blunder shows below the middle line.
  values = {ColumnValues{win(5), D, D, loss(2), D, D, D}};
  const GameReview blunder = build_review({3}, values, 1);
  EXPECT_EQ(blunder.rows[0].verdict, solver::Verdict::blunder);
  EXPECT_EQ(blunder.first_turning_point,
            "Move 1: column 4 gave up the win; column 1 kept it (win in 5).");
}

}  // namespace
}  // namespace brantic::core
