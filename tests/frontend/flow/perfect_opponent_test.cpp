// Perfect Opponent: the engine's moves from the book and the solver, the best column by the
// hint's rule; Play stops it and the best column known is played; off, the level's search plays.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/solver/move_verdict.h"
#include "frontend/actions/level_table.h"
#include "frontend/board/game_review.h"
#include "tests/frontend/exact_values.h"
#include "tests/frontend/game_flow_fixture.h"
#include "tests/frontend/test_games.h"

namespace brantic::core {
namespace {

std::vector<int> columns_of(const std::string& moves) {
  std::vector<int> columns;
  for (const char move : moves) columns.push_back(move - '1');
  return columns;
}

std::string moves_of_record(const MoveList& record) {
  std::string moves;
  for (const int column : reviewed_game(record)) moves += static_cast<char>('1' + column);
  return moves;
}

class PerfectOpponentTest : public GameFlowTest {
 protected:
  void SetUp() override {
    std::ofstream("vx.ini") << "1 1 0 0 0 1";
    state.analysis.finder = program_solver();
  }

  // The position on the board, with the record at its end.
  void show(const std::vector<int>& columns) {
    std::string text;
    for (const int column : columns) text += std::to_string(column) + ' ';
    std::ofstream("game.vx") << text;
    platform.open_path = "game.vx";
    command(CMD_LOAD_GAME);
    command(CMD_END);
  }
};

TEST_F(PerfectOpponentTest, NeverPlaysAMoveBelowTheBest) {
  const std::vector<std::string> positions = {
      "",                                           // the book: column 4 wins
      "4453",                                       // the book: the longest loss
      "121211",                                     // the longest loss
      "44535362",                                   // the quickest of many wins
      "1212117551566",                              // past the book: two wins in 5
      "2253445336734535762126455227377711416411",   // the last open column
      "22534453367345357621264552273777114164116",  // its last cell
      "3461553721462133",                           // the one column that does not lose at once
  };
  start();
  EXPECT_TRUE(platform.checks[CMD_PERFECT_OPPONENT]);
  for (const std::string& moves : positions) {
    const std::vector<int> columns = columns_of(moves);
    show(columns);
    ASSERT_EQ(state.record.current, static_cast<int>(columns.size())) << moves;
    const BoardGrid before = state.grid;
    const int colour = columns.size() % 2 == 0 ? YELLOW : RED;
    command(CMD_PLAY);
    ASSERT_EQ(reviewed_game(state.record).size(), columns.size() + 1) << moves;
    const int played = state.record.moves[columns.size()];
    const ColumnValues& values = exact_values().of(before, colour);
    EXPECT_EQ(solver::value_merit(values[played]),
              solver::value_merit(values[solver::best_column(values)]))
        << moves << ": column " << played + 1;
    EXPECT_EQ(played, solver::best_column(values)) << moves;  // the hint's column
    EXPECT_EQ(status_read(state.status).rfind("Perfect Opponent: column ", 0), 0u)
        << status_read(state.status);
  }
}

TEST_F(PerfectOpponentTest, PlayStopsItAndTheBestColumnKnownThenIsPlayed) {
  std::atomic<int> reported{0};
  state.analysis.finder = [&](const AnalysisRequest&, const std::atomic<int>& abort,
                              const ColumnReport& report) {
    report(2, {solver::ColumnKind::Loss, 4});
    report(5, {solver::ColumnKind::Win, 9});
    report(3, {solver::ColumnKind::Draw, 0});
    reported = 1;
    while (!abort) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  start();
  handle_command(state, platform, CMD_PLAY);
  EXPECT_TRUE(state.thinking);
  while (!reported) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  handle_command(state, platform, CMD_PLAY);
  settle(state, platform);
  EXPECT_FALSE(state.thinking);
  EXPECT_EQ(state.record.count, 1);
  EXPECT_EQ(state.record.moves[0], 5);
  EXPECT_EQ(status_read(state.status), "Perfect Opponent: column 6, win in 9");
}

TEST_F(PerfectOpponentTest, OffTheLevelsSearchPlaysAndAtGameTheoreticValuesNothingIsPlayed) {
  state.move_finder = scripted_finder({6, 0});
  start();
  command(CMD_PERFECT_OPPONENT);
  EXPECT_FALSE(platform.checks[CMD_PERFECT_OPPONENT]);
  command(CMD_PLAY);
  EXPECT_EQ(state.record.moves[0], 6);
  // Game Theoretic Values only analyses, Perfect Opponent or not.
  command(CMD_PERFECT_OPPONENT);
  command(CMD_GAME_THEORETIC_VALUES);
  command(CMD_PLAY);
  EXPECT_EQ(state.record.count, 1);
  close_window();
  EXPECT_EQ(file_text("vx.ini"), "5 1 0 0 0 1");
}

// Each side's moves by Play: Perfect Opponent for yellow, the Intermediate level's search (0.8 s)
// with each evaluation for red. The games are printed for the record.
TEST_F(PerfectOpponentTest, AsFirstPlayerItBeatsTheIntermediateLevel) {
  start();
  constexpr const char* EVALUATIONS[] = {"Smart", "Average", "Dumb"};
  for (int evaluation = 0; evaluation < EVALUATION_COUNT; ++evaluation) {
    command(CMD_NEW_GAME);
    command(EVALUATION_COMMANDS[evaluation]);
    platform.messages.clear();
    while (platform.messages.empty()) {
      const bool yellow_to_move = state.record.current % 2 == 0;
      if ((state.settings.perfect_opponent != 0) != yellow_to_move) command(CMD_PERFECT_OPPONENT);
      command(CMD_PLAY);
      ASSERT_LE(state.record.current, CELLS);
    }
    const std::string game = moves_of_record(state.record);
    std::cout << "Perfect Opponent against Intermediate, " << EVALUATIONS[evaluation] << ": "
              << game << '\n';
    EXPECT_EQ(game.size() % 2, 1u) << game;  // yellow made the last move
    EXPECT_EQ(check_end(grid_after(columns_of(game)).cells), FOUR_IN_A_LINE) << game;
    EXPECT_EQ(platform.messages.front().text, "I win") << game;
  }
}

}  // namespace
}  // namespace brantic::core
