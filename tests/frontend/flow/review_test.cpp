// Review Game with the program's book and solver: the review holds the game the record holds,
// every row as the test's own solver judges the move, through moves, Back, the end of a game,
// loads and New Game; a row chosen steps the board as Back and Forward do; the option is kept.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "frontend/actions/analysis_lifecycle.h"
#include "frontend/files/settings_file.h"
#include "tests/frontend/exact_values.h"
#include "tests/frontend/game_flow_fixture.h"
#include "tests/frontend/test_games.h"

namespace brantic::core {

// A review in words, for the messages of failed comparisons.
void PrintTo(const GameReview& review, std::ostream* out) {
  *out << "shown " << review.shown_move << '\n';
  for (const ReviewRow& row : review.rows) *out << row_text(row) << '\n';
  *out << review.yellow_summary << '\n' << review.red_summary << '\n' << review.first_turning_point;
}

namespace {

// The review a correct program shows: every move judged by the test's own solver.
GameReview expected_review(const std::vector<int>& game, int shown_move) {
  std::vector<std::optional<ColumnValues>> values;
  BoardGrid grid;
  for (std::size_t i = 0; i < game.size(); ++i) {
    const int colour = i % 2 == 0 ? YELLOW : RED;
    values.push_back(exact_values().of(grid, colour));
    place_stone(grid, game[i], colour);
  }
  return build_review(game, values, shown_move);
}

std::vector<int> columns_of(const std::string& moves) {
  std::vector<int> columns;
  for (const char move : moves) columns.push_back(move - '1');
  return columns;
}

std::string game_file_text(const std::vector<int>& columns) {
  std::string text;
  for (const int column : columns) text += std::to_string(column) + ' ';
  return text;
}

class ReviewTest : public GameFlowTest {
 protected:
  void SetUp() override {
    std::ofstream("vx.ini") << "1 1 0 0 1";
    state.analysis.finder = program_solver();
  }

  // The worker finishes and the shell's timer relays what it found.
  const GameReview& finished_review() {
    platform.join_analysis_worker();
    relay_column_marks(state, platform);
    EXPECT_FALSE(platform.reviews_shown.empty());
    return platform.reviews_shown.back();
  }

  void load(const std::vector<int>& columns) {
    std::ofstream("game.vx") << game_file_text(columns);
    platform.open_path = "game.vx";
    command(CMD_LOAD_GAME);
  }
};

struct ReviewCase {
  std::string name;
  std::string moves;  // played by two players with clicks
  int backs;          // Back pressed this often afterwards
};

TEST_F(ReviewTest, EveryRowIsTheMoveJudgedByTheSolverOnThePositionBeforeIt) {
  const std::vector<ReviewCase> cases = {
      {"every verdict, a forced block and red's four", "1212117551566314", 0},
      {"a four after a missed block", "1212121", 0},
      {"an opening stepped back to its middle", "44535362", 4},
      {"the board filled without a four", "225344533673453576212645522737771141641166", 0},
  };
  start();
  EXPECT_TRUE(platform.review_panel_shown);
  EXPECT_TRUE(platform.checks[CMD_REVIEW_GAME]);
  command(CMD_TWO_PLAYERS);
  for (const ReviewCase& c : cases) {
    command(CMD_NEW_GAME);
    const std::vector<int> game = columns_of(c.moves);
    clicks(game);
    for (int i = 0; i < c.backs; ++i) command(CMD_BACK);
    // A finished game's board is emptied, and its review stays until the next move.
    const int shown = state.record.current;
    EXPECT_EQ(shown, check_end(grid_after(game).cells) == GAME_GOES_ON
                         ? static_cast<int>(game.size()) - c.backs
                         : 0)
        << c.name;
    EXPECT_EQ(finished_review(), expected_review(game, shown)) << c.name;
  }
}

TEST_F(ReviewTest, TheVerdictsOfAFullGameCoverEveryKind) {
  start();
  load(DRAW_SEQUENCE);
  const GameReview& review = finished_review();
  std::array<int, 4> counts{};
  for (const ReviewRow& row : review.rows) {
    ASSERT_FALSE(row.waiting);
    ++counts[static_cast<int>(row.verdict)];
  }
  for (const int count : counts) EXPECT_GT(count, 0);
  EXPECT_EQ(review.rows[0].verdict, solver::Verdict::blunder);  // column 2 loses from the start
  EXPECT_EQ(review.first_turning_point,
            "Move 1: column 2 gave up the win; column 4 kept it (win in 41).");
  EXPECT_EQ(review.shown_move, 0);
}

TEST_F(ReviewTest, TheReviewFollowsTheRecordThroughANewMoveNewGameAndALoad) {
  start();
  command(CMD_TWO_PLAYERS);
  clicks(columns_of("4453"));
  command(CMD_BACK);
  command(CMD_BACK);
  EXPECT_EQ(finished_review(), expected_review(columns_of("4453"), 2));
  clicks({0});  // a new move cuts the record
  EXPECT_EQ(finished_review(), expected_review(columns_of("441"), 3));
  // A loaded game as far as its entries form a legal game.
  load({0, 0, 0, 0, 0, 0, 0, 2});
  EXPECT_EQ(finished_review(), expected_review({0, 0, 0, 0, 0, 0}, 0));
  command(CMD_NEW_GAME);
  EXPECT_EQ(finished_review(), expected_review({}, 0));
  // Off, the panel goes and is given nothing; on again, it is given the review at once.
  command(CMD_REVIEW_GAME);
  EXPECT_FALSE(platform.review_panel_shown);
  const std::size_t given = platform.reviews_shown.size();
  clicks({3, 3});
  EXPECT_EQ(platform.reviews_shown.size(), given);
  command(CMD_REVIEW_GAME);
  EXPECT_TRUE(platform.review_panel_shown);
  EXPECT_EQ(finished_review(), expected_review({3, 3}, 2));
}

TEST_F(ReviewTest, ARowChosenStepsTheBoardAsBackAndForwardDo) {
  start();
  load(DRAW_SEQUENCE);
  handle_review_step(state, platform, 10);
  EXPECT_EQ(state.record.current, 10);
  EXPECT_EQ(state.record.count, CELLS);
  EXPECT_EQ(state.grid.cells,
            grid_after({DRAW_SEQUENCE.begin(), DRAW_SEQUENCE.begin() + 10}).cells);
  EXPECT_EQ(state.side_to_move, YELLOW);
  EXPECT_EQ(finished_review().shown_move, 10);
  command(CMD_FORWARD);
  EXPECT_EQ(state.record.current, 11);
  handle_review_step(state, platform, 3);
  EXPECT_EQ(state.grid.cells, grid_after({DRAW_SEQUENCE.begin(), DRAW_SEQUENCE.begin() + 3}).cells);
  EXPECT_EQ(state.side_to_move, RED);
  EXPECT_EQ(state.record.count, CELLS);
  // Right after a game has ended, a move of it chosen brings the game back to step through.
  command(CMD_NEW_GAME);
  command(CMD_TWO_PLAYERS);
  clicks(columns_of("1212121"));
  EXPECT_EQ(state.record.count, 0);
  handle_review_step(state, platform, 3);
  EXPECT_EQ(state.grid.cells, grid_after(columns_of("121")).cells);
  command(CMD_FORWARD);
  EXPECT_EQ(state.record.current, 4);
  EXPECT_EQ(state.record.count, 7);
  // Past a move that does not fit it stops where Forward stops, and says why.
  load({0, 0, 0, 0, 0, 0, 0, 2});
  handle_review_step(state, platform, 8);
  EXPECT_EQ(state.record.current, 6);
  EXPECT_EQ(status_read(state.status), "The record's next move does not fit: column 1 is full.");
}

// The moves the book answers are in before the marks and before the moves the solver works on.
TEST_F(ReviewTest, TheBooksMovesComeBeforeTheMarksAndTheMovesTheSolverWorksOn) {
  std::ofstream("vx.ini") << "1 1 0 1 1";
  std::atomic<int> go_on{0};
  std::atomic<int> waiting{0};
  state.analysis.finder = [&](const AnalysisRequest& request, const std::atomic<int>& abort,
                              const ColumnReport& report) {
    int stones = 0;
    for (const int cell : request.cells) stones += cell != 0;
    // A book of two stones; past it, a solver that works only when the test lets it.
    if (stones > 2) {
      waiting = 1;
      while (!go_on && !abort) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (abort) return;
    }
    BoardGrid grid;
    grid.cells = request.cells;
    for (int c = 0; c < COLUMNS; ++c)
      report(c, request.cells[c * ROWS + ROWS - 1]
                    ? solver::ColumnValue{solver::ColumnKind::Full, 0}
                    : solver::ColumnValue{solver::ColumnKind::Draw, 0});
  };
  start();
  load({3, 3, 2, 4, 4});
  command(CMD_END);
  while (!waiting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  relay_column_marks(state, platform);
  const GameReview& early = platform.reviews_shown.back();
  ASSERT_EQ(early.rows.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(early.rows[i].waiting, i > 2) << i;
  EXPECT_EQ(row_text(early.rows[3]), "move 4, red, column 5: waiting");
  // The marks of the position shown, past the book, are not in yet: they come next.
  EXPECT_EQ(state.analysis.shown, undecided_marks(state.grid));
  go_on = 1;
  const GameReview& done = finished_review();
  for (const ReviewRow& row : done.rows) EXPECT_FALSE(row.waiting);
  EXPECT_FALSE(has_undecided(state.analysis.shown));
}

// The review of a long game is still running when the player moves: it stops before the
// engine's turn starts, and goes on once the engine has moved.
TEST_F(ReviewTest, TheEngineNeverThinksWhileTheReviewRuns) {
  std::atomic<int> reviewing{0};
  std::atomic<int> overlapped{0};
  std::atomic<int> engine_moves{0};
  // Past the book, a solver that works until it is stopped.
  state.analysis.finder = [&](const AnalysisRequest& request, const std::atomic<int>& abort,
                              const ColumnReport& report) {
    int stones = 0;
    for (const int cell : request.cells) stones += cell != 0;
    if (stones <= 8) return program_solver()(request, abort, report);
    reviewing = 1;
    while (!abort) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    reviewing = 0;
  };
  state.move_finder = [&](const EngineRequest& request, StatusText&, const std::atomic<int>&) {
    if (reviewing) overlapped = 1;
    ++engine_moves;
    for (int c : {3, 2, 4, 1, 5, 0, 6})
      if (request.cells[c * ROWS + ROWS - 1] == 0) return c;
    return 10;
  };
  start();
  load({3, 4, 6, 1, 0, 5, 3, 5, 2, 5, 4, 6, 1, 6, 5, 3});
  command(CMD_END);
  // Moves that end no game, the engine answering in the first open column from the centre.
  for (const int column : {0, 0, 3}) {
    while (!reviewing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    click_column(state, platform, column);
  }
  EXPECT_EQ(engine_moves, 3);
  EXPECT_EQ(overlapped, 0);
  EXPECT_EQ(state.record.current, 22);
}

TEST(ReviewSettings, TheOptionsAreKeptInTheSettingsFileBesideTheEarlierOnes) {
  struct Case {
    std::string file;
    int show_analysis, review_game, perfect_opponent;
    std::string written;
  };
  const std::vector<Case> cases = {
      {"1 1 0", 0, 0, 0, "1 1 0"},
      {"1 1 0 1", 1, 0, 0, "1 1 0 1"},
      {"2 0 1 0 1", 0, 1, 0, "2 0 1 0 1"},
      {"1 1 0 0 0 1", 0, 0, 1, "1 1 0 0 0 1"},
      {"1 1 0 1 1 1", 1, 1, 1, "1 1 0 1 1 1"},
      {"1 1 0 0x1 0 0", 1, 0, 0, "1 1 0 0x1"},
  };
  for (const Case& c : cases) {
    Settings settings;
    read_settings(c.file, settings);
    EXPECT_EQ(settings.show_analysis, c.show_analysis) << c.file;
    EXPECT_EQ(settings.review_game, c.review_game) << c.file;
    EXPECT_EQ(settings.perfect_opponent, c.perfect_opponent) << c.file;
    EXPECT_EQ(settings_text(settings), c.written) << c.file;
  }
  // Turned on, an option takes its place after those before it.
  Settings settings;
  read_settings("1 1 0", settings);
  settings.perfect_opponent = 1;
  EXPECT_EQ(settings_text(settings), "1 1 0 0 0 1");
}

}  // namespace
}  // namespace brantic::core
