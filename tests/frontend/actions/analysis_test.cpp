// Show Analysis against the fake platform: the marks follow the shown position, a run is
// stopped before anything else happens, its late results never show, keys 1 to 7 play, and the
// option is kept in "vx.ini".
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/learn_file.h"
#include "engine/search_log.h"
#include "frontend/actions/analysis_lifecycle.h"
#include "frontend/board/mark_label.h"
#include "frontend/files/settings_file.h"
#include "tests/frontend/game_flow_fixture.h"
#include "tests/frontend/test_games.h"

namespace brantic::core {
namespace {

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Values that depend on the position alone: a win, a loss or a draw by stone count and column.
ColumnValues values_of(const std::array<int, CELLS>& cells) {
  int stones = 0;
  for (int cell : cells) stones += cell != 0;
  ColumnValues values;
  for (int c = 0; c < COLUMNS; ++c) {
    const int kind = (stones + c) % 3;
    values[c] = kind == 0   ? solver::ColumnValue{solver::ColumnKind::Win, 1 + 2 * c}
                : kind == 1 ? solver::ColumnValue{solver::ColumnKind::Loss, 2 + 2 * c}
                            : solver::ColumnValue{solver::ColumnKind::Draw, 0};
  }
  return values;
}

// Every column at once, in order.
void quick_finder(const AnalysisRequest& request, const std::atomic<int>&,
                  const ColumnReport& report) {
  const ColumnValues values = values_of(request.cells);
  for (int c = 0; c < COLUMNS; ++c) report(c, values[c]);
}

// What the runs and the engine did, in order, across the threads.
struct EventLog {
  std::mutex mutex;
  std::vector<std::string> events;
  void add(const std::string& event) {
    const std::lock_guard lock(mutex);
    events.push_back(event);
  }
  std::vector<std::string> taken() {
    const std::lock_guard lock(mutex);
    return events;
  }
};

// One column, then it runs until stopped, and reports every column once more after the stop as
// a win: a late result.
ColumnsFinder stubborn_finder(EventLog& log) {
  return [&log](const AnalysisRequest& request, const std::atomic<int>& abort,
                const ColumnReport& report) {
    report(0, values_of(request.cells)[0]);
    while (!abort) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    log.add("analysis stopped");
    for (int c = 0; c < COLUMNS; ++c) report(c, {solver::ColumnKind::Win, 1});
  };
}

bool all_wins(const ColumnMarks& marks) {
  for (Mark mark : marks.marks)
    if (mark != Mark::win && mark != Mark::full) return false;
  return true;
}

class AnalysisTest : public GameFlowTest {
 protected:
  void SetUp() override {
    std::ofstream("vx.ini") << "1 1 0 1";
    state.analysis.finder = quick_finder;
    state.move_finder = scripted_finder({0, 1, 2, 3, 4, 5, 6});
  }

  // The worker's results reach the strip, as the shell's timer relays them.
  void relay() {
    platform.join_analysis_worker();
    relay_column_marks(state, platform);
  }

  ColumnMarks final_marks() const {
    return marks_from_values(values_of(state.grid.cells), state.grid);
  }

  void expect_marks_of_the_shown_position(const std::string& after) {
    relay();
    EXPECT_EQ(state.analysis.shown, final_marks()) << after;
    ASSERT_FALSE(platform.marks_shown.empty()) << after;
    EXPECT_EQ(platform.marks_shown.back(), final_marks()) << after;
  }

  // Outlives the runs: the fixture's tear-down stops the last one.
  EventLog log;
};

TEST_F(AnalysisTest, MarksFollowThePositionThroughMovesBackForwardLoadAndNewGame) {
  std::ofstream("game.vx") << "3 3 4 2";
  start();
  EXPECT_TRUE(platform.strip_shown);
  EXPECT_TRUE(platform.checks[CMD_SHOW_ANALYSIS]);
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"start", [] {}},
      {"two-player moves",
       [&] {
         command(CMD_TWO_PLAYERS), clicks({3, 3, 2});
       }},
      {"Back", [&] { command(CMD_BACK); }},
      {"Forward", [&] { command(CMD_FORWARD); }},
      {"one-player move and the engine's reply", [&] { command(CMD_TWO_PLAYERS), clicks({4}); }},
      {"New Game", [&] { command(CMD_NEW_GAME); }},
      {"Load", [&] { platform.open_path = "game.vx", command(CMD_LOAD_GAME); }},
      {"Forward after Load", [&] { command(CMD_FORWARD), command(CMD_FORWARD); }},
      {"dropped file", [&] { file_dropped(state, platform, "game.vx"); }},
  };
  for (const auto& [name, step] : steps) {
    step();
    expect_marks_of_the_shown_position(name);
  }
  EXPECT_EQ(state.record.current, 0);
}

// The worker wakes the window thread for its first news, not for every column: the window takes
// all the news there is when it wakes.
TEST_F(AnalysisTest, MarksStartUndecidedAndAreFilledInColumnByColumn) {
  // Three columns, then the rest once the test lets it go on.
  std::atomic<int> go_on{0};
  std::atomic<int> reported{0};
  state.analysis.finder = [&](const AnalysisRequest& request, const std::atomic<int>& abort,
                              const ColumnReport& report) {
    const ColumnValues values = values_of(request.cells);
    for (const int c : {4, 0, 2}) report(c, values[c]);
    reported = 1;
    while (!go_on && !abort) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (const int c : {1, 3, 5, 6}) report(c, values[c]);
  };
  start();
  ASSERT_FALSE(platform.marks_shown.empty());
  EXPECT_EQ(platform.marks_shown.back(), undecided_marks(state.grid));
  while (!reported) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(platform.analysis_news, 1);
  relay_column_marks(state, platform);
  ColumnValues partial = unknown_values();
  for (const int c : {4, 0, 2}) partial[c] = values_of(state.grid.cells)[c];
  const ColumnMarks some = marks_from_values(partial, state.grid);
  EXPECT_EQ(state.analysis.shown, some);
  EXPECT_EQ(some.marks[1], Mark::undecided);
  EXPECT_EQ(some.hint, -1);  // not before every column is known
  go_on = 1;
  relay();
  EXPECT_EQ(platform.analysis_news, 2);
  EXPECT_EQ(platform.marks_shown.back(), final_marks());
  EXPECT_NE(final_marks().hint, -1);
}

TEST_F(AnalysisTest, APositionChangeStopsTheRunAndItsLateResultsNeverShow) {
  state.analysis.finder = stubborn_finder(log);
  start();
  command(CMD_TWO_PLAYERS);
  relay_column_marks(state, platform);
  clicks({3});
  // The old run was stopped before the new one started, and reported once more on its way out.
  EXPECT_EQ(log.taken(), std::vector<std::string>{"analysis stopped"});
  EXPECT_EQ(state.analysis.grid.cells, state.grid.cells);
  relay_column_marks(state, platform);
  for (const ColumnMarks& marks : platform.marks_shown) EXPECT_FALSE(all_wins(marks));
  EXPECT_FALSE(state.analysis.shown.marks == ColumnMarks{}.marks);
}

// The engine's turn: the analysis is stopped before the engine searches, and no mark stays
// while the engine thinks.
class EngineTurnTest : public AnalysisTest {
 protected:
  void expect_stopped_before_the_engine(const std::function<void()>& begin_turn) {
    state.analysis.finder = stubborn_finder(log);
    state.move_finder = [this](const EngineRequest&, StatusText&, const std::atomic<int>&) {
      log.add("engine searches");
      return 0;
    };
    start();
    relay_column_marks(state, platform);
    begin_turn();
    EXPECT_TRUE(state.thinking);
    EXPECT_EQ(state.analysis.shown, ColumnMarks{});
    EXPECT_EQ(platform.marks_shown.back(), ColumnMarks{});
    platform.wait_engine_result();
    EXPECT_EQ(log.taken(), (std::vector<std::string>{"analysis stopped", "engine searches"}));
  }
};

TEST_F(EngineTurnTest, Play) {
  expect_stopped_before_the_engine([this] { handle_command(state, platform, CMD_PLAY); });
}

TEST_F(EngineTurnTest, AHumanMoveInOnePlayerMode) {
  expect_stopped_before_the_engine([this] {
    handle_click(state, platform, 350, 700);
    EXPECT_EQ(state.analysis.shown, ColumnMarks{});  // none for the engine's position either
    handle_command(state, platform, platform.posted.back());
  });
}

// The Game Theoretic Values level plays no move: the marks of the position it searches come in
// beside its search, from the run already going on or a new one, and stay after it.
class ValuesSearchTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    state.move_finder = [this](const EngineRequest&, StatusText&, const std::atomic<int>& abort) {
      while (!search_may_end && !abort) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return 3;
    };
    start();
    command(CMD_GAME_THEORETIC_VALUES);
  }

  // The search still runs, and the strip shows the full marks of the board for its side.
  void expect_marks_beside_the_search() {
    platform.join_analysis_worker();
    relay_column_marks(state, platform);
    EXPECT_TRUE(state.thinking);
    EXPECT_EQ(state.analysis.colour, state.side_to_move);
    EXPECT_EQ(state.analysis.shown, final_marks());
  }

  void end_the_search() {
    search_may_end = 1;
    const std::optional<EngineResult> result = platform.wait_engine_result();
    ASSERT_TRUE(result);
    handle_engine_result(state, platform, result->column, result->turn);
    EXPECT_FALSE(state.thinking);
    relay();
    EXPECT_EQ(state.analysis.shown, final_marks());
  }

  std::atomic<int> search_may_end{0};
};

TEST_F(ValuesSearchTest, PlayKeepsTheMarksOfTheShownPosition) {
  relay();
  const ColumnMarks before = state.analysis.shown;
  const int runs = platform.analysis_workers_started;
  handle_command(state, platform, CMD_PLAY);
  expect_marks_beside_the_search();
  EXPECT_EQ(platform.marks_shown.back(), before);  // never cleared
  end_the_search();
  EXPECT_EQ(platform.analysis_workers_started, runs);
}

TEST_F(ValuesSearchTest, AMoveInOnePlayerModeGetsItsMarksWhileTheLevelSearches) {
  handle_click(state, platform, 350, 700);
  handle_command(state, platform, platform.posted.back());
  expect_marks_beside_the_search();
  EXPECT_EQ(state.grid.heights[3], 1);
  end_the_search();
  EXPECT_EQ(state.grid.heights[3], 1);  // no stone dropped
}

TEST_F(AnalysisTest, WritesNothingToTheLogOrTheLearnFile) {
  state.analysis.finder = column_solver_finder("", solver::NATIVE_TABLE_BYTES);
  start();
  command(CMD_TWO_PLAYERS);
  // Twelve squares left: the run ends at once, where the Game Theoretic Values level would write
  // a draw record.
  clicks(std::vector<int>(DRAW_SEQUENCE.begin(), DRAW_SEQUENCE.begin() + 30));
  relay();
  EXPECT_FALSE(has_undecided(state.analysis.shown));
  EXPECT_NE(state.analysis.shown, ColumnMarks{});
  EXPECT_FALSE(std::filesystem::exists(SEARCH_LOG_FILE));
  EXPECT_FALSE(std::filesystem::exists(LEARN_FILE));
  EXPECT_EQ(status_read(state.status), "");
}

// Past the book the player reads every column's outcome first, "..." standing for the distances
// still searched, and then the distances; both as the solver, run alone, gives them.
TEST_F(AnalysisTest, OutcomesShowBeforeTheDistancesAndBothAreTheSolvers) {
  std::atomic<int> outcomes_in{0};
  std::atomic<int> go_on{0};
  const ColumnsFinder real = column_solver_finder("", solver::NATIVE_TABLE_BYTES);
  // The real solver, held back before the first distance that needed a search; the runs of
  // the positions on the way are stopped.
  state.analysis.finder = [&, real](const AnalysisRequest& request, const std::atomic<int>& abort,
                                    const ColumnReport& report) {
    std::array<bool, COLUMNS> outcome_told{};
    real(request, abort, [&](int column, const solver::ColumnValue& value) {
      if (outcome_told[column] && !outcomes_in && !abort) {
        outcomes_in = 1;
        while (!go_on && !abort) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      outcome_told[column] = !solver::column_settled(value);
      report(column, value);
    });
    if (!abort) outcomes_in = 1;
  };
  start();
  command(CMD_TWO_PLAYERS);
  // 14 stones: column 5 wins in 25 moves, column 2 loses at once, the others lose later.
  clicks({3, 4, 0, 3, 2, 1, 3, 3, 2, 0, 2, 2, 4, 3});
  while (!outcomes_in) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  relay_column_marks(state, platform);
  const int colour = state.side_to_move;
  const std::atomic<int> never{0};
  solver::Solver alone(std::size_t{8} << 20);
  const ColumnMarks exact = marks_from_values(
      solver::solve_columns(alone, nullptr, state.grid.cells.data(), colour, never, {}),
      state.grid);
  const ColumnMarks& first = state.analysis.shown;
  EXPECT_EQ(first.marks, exact.marks);
  EXPECT_EQ(first.distances, (std::array<int, COLUMNS>{0, 2, 0, 0, 0, 0, 0}));
  EXPECT_EQ(first.hint, 4);  // the only win: decided by the outcomes
  EXPECT_EQ(mark_label(Mark::win, first.distances[4], STRIP_MARK_MAX).lines,
            (std::vector<std::string>{"win", "..."}));
  go_on = 1;
  relay();
  EXPECT_EQ(state.analysis.shown, exact);
  EXPECT_EQ(exact.distances, (std::array<int, COLUMNS>{22, 2, 22, 22, 25, 12, 22}));
}

TEST_F(AnalysisTest, KeysOneToSevenDropAStoneAsAClickThere) {
  start();
  command(CMD_TWO_PLAYERS);
  for (int column = 0; column < COLUMNS; ++column) {
    command(COLUMN_COMMANDS[column]);
    EXPECT_EQ(state.grid.heights[column], 1) << column;
    EXPECT_EQ(state.record.moves[column], column);
  }
  expect_marks_of_the_shown_position("keys");
}

TEST_F(AnalysisTest, KeysAreRefusedWhileTheEngineThinksOrABoxIsUp) {
  state.move_finder = [](const EngineRequest&, StatusText&, const std::atomic<int>& abort) {
    while (!abort) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 0;
  };
  start();
  handle_command(state, platform, CMD_PLAY);
  handle_command(state, platform, COLUMN_COMMANDS[2]);
  EXPECT_EQ(state.grid.heights[2], 0);
  handle_command(state, platform, CMD_NEW_GAME);
  platform.during_about = [this] { handle_command(state, platform, COLUMN_COMMANDS[4]); };
  command(CMD_ABOUT);
  EXPECT_EQ(state.grid.heights[4], 0);
}

class AnalysisSettings : public GameFlowTest {};

TEST_F(AnalysisSettings, TheOptionSurvivesARestart) {
  state.analysis.finder = quick_finder;
  start();
  EXPECT_FALSE(platform.strip_shown);
  command(CMD_SHOW_ANALYSIS);
  EXPECT_TRUE(platform.checks[CMD_SHOW_ANALYSIS]);
  EXPECT_TRUE(platform.strip_shown);
  window_closing(state, platform);
  window_destroyed(state, platform);
  EXPECT_EQ(file_text("vx.ini"), "1 1 0 1");

  GameState restarted;
  FakePlatform restarted_platform;
  restarted.analysis.finder = quick_finder;
  window_created(restarted, restarted_platform);
  EXPECT_TRUE(restarted_platform.checks[CMD_SHOW_ANALYSIS]);
  EXPECT_TRUE(restarted_platform.strip_shown);
  handle_command(restarted, restarted_platform, CMD_SHOW_ANALYSIS);
  EXPECT_FALSE(restarted_platform.checks[CMD_SHOW_ANALYSIS]);
  EXPECT_FALSE(restarted_platform.strip_shown);
  window_closing(restarted, restarted_platform);
  window_destroyed(restarted, restarted_platform);
  EXPECT_EQ(file_text("vx.ini"), "1 1 0");
}

TEST_F(AnalysisSettings, AThreeNumberFileReadsAsBeforeWithTheOptionOff) {
  std::ofstream("vx.ini") << "3 1 2";
  start();
  EXPECT_EQ(state.settings.Level, 3);
  EXPECT_EQ(state.settings.Evaluation, 2);
  EXPECT_FALSE(analysis_option_on(state.settings));
  EXPECT_FALSE(platform.checks[CMD_SHOW_ANALYSIS]);
  EXPECT_FALSE(platform.strip_shown);
  EXPECT_TRUE(platform.marks_shown.empty());
}

TEST(AnalysisSettingsText, AReaderOfThreeNumbersReadsTheFourNumberFile) {
  Settings settings{2, 0, 1, 1};
  std::istringstream file(settings_text(settings));
  int level = -1, spare = -1, evaluation = -1;
  file >> level >> spare >> evaluation;
  EXPECT_EQ(level, 2);
  EXPECT_EQ(spare, 0);
  EXPECT_EQ(evaluation, 1);
}

}  // namespace
}  // namespace brantic::core
