// Drives the game through long random sessions of clicks, keys, commands, dialogs, message boxes
// and engine replies, and checks after every step that the board, the record and the side to move
// still agree, that the marks above the board describe the board shown (with the book and the
// solver: that every decided column has its exact value), and that the review given to the panel
// is the review of the game the record holds, every row known judged on the right values. A failure
// names its seed and the shortest sequence of steps that still fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/solver/column_values.h"
#include "engine/solver/move_verdict.h"
#include "frontend/actions/analysis_lifecycle.h"
#include "frontend/board/game_review.h"
#include "frontend/engine_link/column_solver.h"
#include "frontend/files/game_file.h"
#include "frontend/flow/game_flow.h"
#include "frontend/flow/window_steps.h"
#include "frontend/window/command_ids.h"
#include "tests/frontend/exact_values.h"
#include "tests/frontend/fake_platform.h"
#include "tests/frontend/temp_directory.h"
#include "tests/frontend/test_games.h"

namespace brantic::core {
namespace {

enum class Kind { click, command, load, save, drop, reply, posted, review_step };

// How a reply step hands over the engine's results.
constexpr int OLDEST_REPLY = 0;
constexpr int OLDEST_REPLY_TWICE = 1;
constexpr int LAST_REPLY_AGAIN = 2;

struct Step {
  Kind kind;
  // column, command, file index, whether the Save dialog chooses a name, reply, moves stepped to
  int value = 0;
  // Run while the first dialog or message box of this step is up.
  std::vector<Step> inside{};
};

// Files that loads and drops choose from; an index past the end cancels the Open dialog. The
// games come first.
const std::vector<std::string> GAME_FILES = {"three.vx", "draw.vx", "won.vx",   "overfilled.vx",
                                             "deep.vx",  "bad.vx",  "words.vx", "missing.vx"};
constexpr int GAMES = 5;
// Twenty-four stones and no four: the start of the sessions with exact values.
constexpr int DEEP_GAME = 4;
constexpr int DEEP_STONES = 18;

void write_game_files() {
  std::ofstream("three.vx") << "3 3 4";
  std::ofstream draw("draw.vx");
  for (int column : DRAW_SEQUENCE) draw << column << ' ';
  // Yellow has four in a line after seven moves; the record goes on beyond.
  std::ofstream("won.vx") << "3 3 4 4 5 5 6 6 2";
  std::ofstream("deep.vx") << "3 4 6 1 0 5 3 5 2 5 4 6 1 6 5 3 1 2 3 5 5 1 0 2";
  std::ofstream("overfilled.vx") << "0 0 0 0 0 0 0 2 -1";
  // Column 0 overfilled, then a column that does not exist.
  std::ofstream("bad.vx") << "0 0 0 0 0 0 0 9 2 -1";
  std::ofstream("words.vx") << "no numbers";
}

// The record a game file holds, as a successful load leaves it.
MoveList record_in(const std::string& file) {
  MoveList record;
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  read_game(text, record);
  return record;
}

int position_hash(const std::array<int, CELLS>& cells) {
  int hash = 0;
  for (int i = 0; i < CELLS; ++i) hash += (i + 1) * (cells[i] + 2);
  return hash;
}

// A playable column that depends on the position alone, so that every session is reproducible.
int model_finder(const EngineRequest& request, StatusText&, const std::atomic<int>&) {
  const int hash = position_hash(request.cells);
  for (int k = 0; k < COLUMNS; ++k) {
    const int column = (hash + k) % COLUMNS;
    if (request.cells[column * ROWS + ROWS - 1] == 0) return column;
  }
  return 10;
}

// Values that depend on the position alone, a full column Full as the solver gives it.
ColumnValues model_values(const std::array<int, CELLS>& cells) {
  ColumnValues values;
  for (int c = 0; c < COLUMNS; ++c) {
    const int kind = (position_hash(cells) + c) % 3;
    values[c] = cells[c * ROWS + ROWS - 1] ? solver::ColumnValue{solver::ColumnKind::Full, 0}
                : kind == 0                ? solver::ColumnValue{solver::ColumnKind::Win, 1 + c}
                : kind == 1                ? solver::ColumnValue{solver::ColumnKind::Loss, 2 + c}
                                           : solver::ColumnValue{solver::ColumnKind::Draw, 0};
  }
  return values;
}

// As the solver reports them: every column's outcome, then the distances; in some positions the
// run stops before the distances, as a run stopped by the player does.
void model_values_finder(const AnalysisRequest& request, const std::atomic<int>&,
                         const ColumnReport& report) {
  const ColumnValues values = model_values(request.cells);
  constexpr int CENTRE_FIRST[] = {3, 2, 4, 1, 5, 0, 6};
  for (const int c : CENTRE_FIRST) report(c, {values[c].kind, 0});
  if (position_hash(request.cells) % 4 == 0) return;
  for (const int c : CENTRE_FIRST) {
    if (values[c].kind != solver::ColumnKind::Draw) report(c, values[c]);
  }
}

std::string command_name(int command) {
  const auto key = std::find(COLUMN_COMMANDS.begin(), COLUMN_COMMANDS.end(), command);
  if (key != COLUMN_COMMANDS.end())
    return "key " + std::to_string(key - COLUMN_COMMANDS.begin() + 1);
  switch (command) {
    case CMD_NEW_GAME:
      return "New Game";
    case CMD_PLAY:
      return "Play";
    case CMD_BACK:
      return "Back";
    case CMD_FORWARD:
      return "Forward";
    case CMD_HOME:
      return "Home";
    case CMD_END:
      return "End";
    case CMD_ABOUT:
      return "About";
    case CMD_HELP:
      return "Help (fails)";
    case CMD_SHOW_ANALYSIS:
      return "Show Analysis";
    case CMD_REVIEW_GAME:
      return "Review Game";
    case CMD_PERFECT_OPPONENT:
      return "Perfect Opponent";
    default:
      return "command " + std::to_string(command);
  }
}

std::string describe(const Step& step) {
  std::string text;
  switch (step.kind) {
    case Kind::click:
      text = "click " + std::to_string(step.value);
      break;
    case Kind::command:
      text = command_name(step.value);
      break;
    case Kind::load:
      text = step.value < static_cast<int>(GAME_FILES.size()) ? "Load " + GAME_FILES[step.value]
                                                              : "Load (cancelled)";
      break;
    case Kind::save:
      text = step.value ? "Save" : "Save (cancelled)";
      break;
    case Kind::drop:
      text = "drop " + GAME_FILES[step.value];
      break;
    case Kind::reply:
      text = step.value == OLDEST_REPLY         ? "engine reply"
             : step.value == OLDEST_REPLY_TWICE ? "engine reply twice"
                                                : "last engine reply again";
      break;
    case Kind::posted:
      text = "posted command";
      break;
    case Kind::review_step:
      text = "review row " + std::to_string(step.value);
      break;
  }
  if (step.inside.empty()) return text;
  text += " {while open:";
  for (const Step& inner : step.inside) {
    text += ' ';
    text += describe(inner);
    text += ';';
  }
  return text + "}";
}

std::string describe(const std::vector<Step>& steps) {
  std::string text;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    text += "  " + std::to_string(i + 1) + ". " + describe(steps[i]) + "\n";
  }
  return text;
}

// Input that can reach the window while a dialog or box is up.
Step random_inner_step(std::mt19937& random) {
  switch (random() % 8) {
    case 0:
    case 1:
      return {Kind::click, static_cast<int>(random() % COLUMNS)};
    case 2:
      return {Kind::command, CMD_PLAY};
    case 3:
      return {Kind::command, random() % 2 ? CMD_BACK : CMD_NEW_GAME};
    case 4:
      return {Kind::drop, static_cast<int>(random() % GAME_FILES.size())};
    case 5:
    case 6:
      return {Kind::reply, OLDEST_REPLY};
    default:
      return {Kind::posted};
  }
}

// Sessions with the review also choose review rows, Review Game and Perfect Opponent; the others
// draw their steps as they always did.
Step random_option(std::mt19937& random, bool review) {
  static constexpr int OPTIONS[] = {CMD_BEGINNER,     CMD_INTERMEDIATE,          CMD_EXPERT,
                                    CMD_MASTER,       CMD_GAME_THEORETIC_VALUES, CMD_SEARCH_WIN,
                                    CMD_EVAL_DUMB,    CMD_TWO_PLAYERS,           CMD_RANDOMIZE,
                                    CMD_SPARE_OPTION, CMD_SHOW_ANALYSIS};
  if (review && random() % 3 == 0)
    return {Kind::command, random() % 2 ? CMD_REVIEW_GAME : CMD_PERFECT_OPPONENT};
  return {Kind::command, OPTIONS[random() % std::size(OPTIONS)]};
}

Step random_step(std::mt19937& random, bool review) {
  if (review && random() % 10 == 0)
    return {Kind::review_step, static_cast<int>(random() % (CELLS + 2))};
  const int roll = static_cast<int>(random() % 100);
  Step step{Kind::posted};
  if (roll < 24) {
    step = {Kind::click, static_cast<int>(random() % COLUMNS)};
  } else if (roll < 30) {
    step = {Kind::command, COLUMN_COMMANDS[random() % COLUMNS]};
  } else if (roll < 45) {
    step = {Kind::posted};
  } else if (roll < 60) {
    const int kind = static_cast<int>(random() % 10);
    step = {Kind::reply, kind < 7   ? OLDEST_REPLY
                         : kind < 9 ? OLDEST_REPLY_TWICE
                                    : LAST_REPLY_AGAIN};
  } else if (roll < 68) {
    step = {Kind::command, CMD_PLAY};
  } else if (roll < 72) {
    step = {Kind::command, CMD_NEW_GAME};
  } else if (roll < 78) {
    step = {Kind::command, CMD_BACK};
  } else if (roll < 82) {
    step = {Kind::command, CMD_FORWARD};
  } else if (roll < 84) {
    step = {Kind::command, roll == 82 ? CMD_HOME : CMD_END};
  } else if (roll < 88) {
    step = random_option(random, review);
  } else if (roll < 92) {
    step = {Kind::load, static_cast<int>(random() % (GAME_FILES.size() + 1))};
  } else if (roll < 95) {
    step = {Kind::save, random() % 4 != 0};
  } else if (roll < 98) {
    step = {Kind::drop, static_cast<int>(random() % GAME_FILES.size())};
  } else {
    step = {Kind::command, roll == 98 ? CMD_ABOUT : CMD_HELP};
  }
  // Anything may open a box: the end of a game, a failed help link, the About box, a dialog.
  if (random() % 2) {
    const int count = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < count; ++i) step.inside.push_back(random_inner_step(random));
  }
  return step;
}

std::vector<Step> random_session(unsigned seed, int length, bool review) {
  std::mt19937 random(seed);
  std::vector<Step> steps;
  for (int i = 0; i < length; ++i) steps.push_back(random_step(random, review));
  return steps;
}

struct Fault {
  std::size_t step;  // index of the step after which the invariant broke
  std::string what;
};

// Where the marks' values come from: a scripted finder, or the book and the solver.
enum class Analysis { scripted, exact };

// One session from a fresh start in its own directory.
class ModelRun {
 public:
  ModelRun(bool show_analysis, bool review, Analysis analysis)
      : exact_(analysis == Analysis::exact) {
    write_game_files();
    if (show_analysis || review)
      std::ofstream("vx.ini") << "1 1 0 " << show_analysis << ' ' << review;
    state.move_finder = model_finder;
    state.analysis.finder = exact_ ? program_solver() : model_values_finder;
    platform.document_opening = {DocumentResult::not_found, 2};
    platform.during_message_box = [this] { run_inside(); };
    platform.during_open_dialog = [this] { run_inside(); };
    platform.during_save_dialog = [this] { run_inside(); };
    platform.during_about = [this] { run_inside(); };
  }
  ~ModelRun() { stop_engine(state, platform); }

  std::optional<Fault> run(const std::vector<Step>& steps) {
    window_created(state, platform);
    while (!platform.posted.empty()) perform({Kind::posted});
    if (exact_) keep_deep();
    for (std::size_t i = 0; i < steps.size(); ++i) {
      inside_ = &steps[i].inside;
      perform_and_check_load(steps[i]);
      inside_ = nullptr;
      // Every other step the solver is given the time to finish before the timer relays.
      settled_ = exact_ && i % 2 == 1;
      if (settled_) {
        platform.join_analysis_worker();
        relay_column_marks(state, platform);
      }
      if (std::optional<std::string> broken = check()) return Fault{i, *broken};
    }
    return std::nullopt;
  }

 private:
  // The steps of the current step that run while its first dialog or box is up.
  void run_inside() {
    const std::vector<Step>* steps = inside_;
    inside_ = nullptr;
    if (!steps) return;
    for (const Step& step : *steps) perform(step);
  }

  // A load or drop with nothing happening under its boxes: a game replaces the whole record, any
  // other file leaves the game exactly as it was.
  void perform_and_check_load(const Step& step) {
    const bool load = step.kind == Kind::load && step.value < static_cast<int>(GAME_FILES.size());
    if ((!load && step.kind != Kind::drop) || !step.inside.empty()) return perform(step);
    const BoardGrid grid = state.grid;
    const MoveList record = state.record;
    const int colour = state.side_to_move;
    perform_input(step);
    if (step.value < GAMES) {
      if (state.record.moves != record_in(GAME_FILES[step.value]).moves) {
        step_fault_ = "a loaded game kept entries of the earlier record";
      }
    } else if (state.grid.cells != grid.cells || state.record.moves != record.moves ||
               state.record.current != record.current || state.record.count != record.count ||
               state.side_to_move != colour) {
      step_fault_ = "a refused file changed the game";
    }
    after_input();
  }

  // Exact sessions stay deep in the game, where the solver answers in moments (in the opening it
  // would take hours): a board of fewer stones is stepped to its record's end, or if that is
  // short too, replaced by the deep game shown from its end.
  void keep_deep() {
    const int shown = static_cast<int>(
        std::count_if(state.grid.cells.begin(), state.grid.cells.end(), [](int c) { return c; }));
    if (shown >= DEEP_STONES) return;
    if (state.record.count < DEEP_STONES) {
      platform.open_path = GAME_FILES[DEEP_GAME];
      handle_command(state, platform, CMD_LOAD_GAME);
    }
    handle_command(state, platform, CMD_END);
  }

  void perform(const Step& step) {
    perform_input(step);
    after_input();
  }

  void perform_input(const Step& step) {
    switch (step.kind) {
      case Kind::click:
        handle_click(state, platform, step.value * 100 + 50, 700);
        break;
      case Kind::command:
        handle_command(state, platform, step.value);
        break;
      case Kind::load:
        platform.open_path = step.value < static_cast<int>(GAME_FILES.size())
                                 ? std::optional<std::string>(GAME_FILES[step.value])
                                 : std::nullopt;
        handle_command(state, platform, CMD_LOAD_GAME);
        break;
      case Kind::save:
        save(step.value);
        break;
      case Kind::drop:
        file_dropped(state, platform, GAME_FILES[step.value]);
        break;
      case Kind::reply:
        reply(step.value);
        break;
      case Kind::posted: {
        if (platform.posted.empty()) break;
        const int command = platform.posted.front();
        platform.posted.pop_front();
        handle_command(state, platform, command);
        break;
      }
      case Kind::review_step:
        handle_review_step(state, platform, step.value);
        break;
    }
  }

  // What follows every input: the engine's results collected, and the shell's timer.
  void after_input() {
    if (exact_) keep_deep();
    for (const EngineResult& result : platform.take_engine_results()) pending_.push_back(result);
    // The shell's timer.
    relay_column_marks(state, platform);
  }

  void save(bool named) {
    const std::string path = "saved" + std::to_string(saves_++) + ".vx";
    platform.save_path = named ? std::optional<std::string>(path) : std::nullopt;
    const MoveList chosen = state.record;
    handle_command(state, platform, CMD_SAVE_GAME);
    if (!named) return;
    MoveList loaded;
    if (!load_game_file(path, loaded).loaded || loaded.moves != chosen.moves) {
      step_fault_ = "the saved file does not hold the record of the moment Save was chosen";
    }
  }

  void reply(int how) {
    if (how == LAST_REPLY_AGAIN) {
      if (!delivered_.empty()) deliver(delivered_.back());
      return;
    }
    if (pending_.empty()) return;
    const EngineResult result = pending_.front();
    pending_.erase(pending_.begin());
    delivered_.push_back(result);
    deliver(result);
    if (how == OLDEST_REPLY_TWICE) deliver(result);
  }

  void deliver(EngineResult result) {
    handle_engine_result(state, platform, result.column, result.turn);
  }

  std::optional<std::string> check() const {
    if (step_fault_) return step_fault_;
    const MoveList& record = state.record;
    if (record.current < 0 || record.current > record.count || record.count > CELLS) {
      return "current " + std::to_string(record.current) + " or count " +
             std::to_string(record.count) + " out of range";
    }
    BoardGrid replay;
    for (int i = 0; i < record.current; ++i) {
      // The board shown is always legal: no stone is played once a game is over.
      if (check_end(replay.cells) != GAME_GOES_ON) {
        return "the board shown is not legal: a stone stands past a finished position";
      }
      if (!place_stone(replay, record.moves[i], i % 2 == 0 ? 1 : -1)) {
        return "the record cannot be replayed up to current";
      }
    }
    if (replay.cells != state.grid.cells || replay.heights != state.grid.heights) {
      return "the board is not the record replayed up to current, yellow first";
    }
    const int side_to_move = record.current % 2 == 0 ? YELLOW : RED;
    if (state.side_to_move != side_to_move) return "the side to move has the wrong colour";
    if (state.thinking && check_end(state.grid.cells) != GAME_GOES_ON) {
      return "the engine searches a finished position";
    }
    if (std::optional<std::string> marks = check_marks()) return marks;
    return check_review();
  }

  // The values of every column before each move of the game, as the finder in use gives them.
  const ColumnValues& values_before(const BoardGrid& grid, int colour) const {
    if (exact_) return exact_values().of(grid, colour);
    scripted_values_ = model_values(grid.cells);
    return scripted_values_;
  }

  // While Review Game is on, the panel was last given the review of the game the record holds,
  // with the row of the board shown, and every row known is the move judged on the values of the
  // position before it; once the solver has had the time, every row is known.
  std::optional<std::string> check_review() const {
    const ReviewState& review = state.analysis.review;
    if (!review_option_on(state.settings)) {
      if (review.shown) return "a review kept for the panel with Review Game off";
      return std::nullopt;
    }
    if (platform.reviews_shown.empty() || !review.shown ||
        platform.reviews_shown.back() != *review.shown)
      return "the panel does not show the review the game holds";
    const GameReview& shown = platform.reviews_shown.back();
    const std::vector<int> game = reviewed_game(state.record);
    if (shown.rows.size() != game.size()) return "the review's rows are not the record's game";
    if (shown.shown_move != state.record.current) return "the review marks another row as shown";
    const bool play_pending = std::find(platform.posted.begin(), platform.posted.end(), CMD_PLAY) !=
                              platform.posted.end();
    const bool finished = settled_ && !state.thinking && !play_pending && state.analysis.active &&
                          state.analysis.reviewing;
    BoardGrid grid;
    for (std::size_t i = 0; i < game.size(); ++i) {
      const ReviewRow& row = shown.rows[i];
      const int colour = i % 2 == 0 ? YELLOW : RED;
      if (row.number != static_cast<int>(i + 1) || row.colour != colour || row.column != game[i])
        return "row " + std::to_string(i + 1) + " is not the record's move";
      if (row.waiting) {
        if (finished) return "row " + std::to_string(i + 1) + " waiting after the solver ended";
      } else {
        const solver::MoveJudgement judged =
            solver::judge_move(values_before(grid, colour), game[i]);
        if (row.verdict != judged.verdict || row.played != judged.played ||
            row.best != judged.best || row.best_column != judged.best_column ||
            row.turning_point != judged.turning_point)
          return "row " + std::to_string(i + 1) + " is judged on other values";
      }
      place_stone(grid, game[i], colour);
    }
    return std::nullopt;
  }

  // The marks describe the board shown, with a human to move, or there are none.
  std::optional<std::string> check_marks() const {
    const ColumnMarks& shown = state.analysis.shown;
    const ColumnMarks last =
        platform.marks_shown.empty() ? ColumnMarks{} : platform.marks_shown.back();
    if (last != shown) return "the strip does not show the marks the game holds";
    const bool play_pending = std::find(platform.posted.begin(), platform.posted.end(), CMD_PLAY) !=
                              platform.posted.end();
    const bool searching_values = values_search_running(state);
    const bool human_to_move = analysis_option_on(state.settings) &&
                               (!state.thinking || searching_values) && !play_pending &&
                               check_end(state.grid.cells) == GAME_GOES_ON;
    if (shown == ColumnMarks{}) {
      if (human_to_move) return "no marks while a human is to move";
      return std::nullopt;
    }
    if (!analysis_option_on(state.settings)) return "marks with Show Analysis off";
    if (state.thinking && !searching_values) return "marks while the engine thinks";
    if (exact_) return check_exact_marks(shown);
    const BoardGrid& grid = state.grid;
    const ColumnMarks full = marks_from_values(model_values(grid.cells), grid);
    for (int c = 0; c < COLUMNS; ++c) {
      if (shown.marks[c] == Mark::undecided) continue;
      if (shown.marks[c] != full.marks[c])
        return "an outcome of a position other than the one shown";
      if (shown.distances[c] != 0 && shown.distances[c] != full.distances[c]) {
        return "a distance of a position other than the one shown";
      }
    }
    if (shown.hint != -1 && shown.hint != full.hint) return "a wrong hint";
    if (!marks_pending(shown) && shown != full) return "a wrong hint";
    return std::nullopt;
  }

  // Each outcome shown and each distance shown as the solver, run directly on the board shown,
  // gives it; every column and every distance in once the solver has had the time to finish; a
  // hint only where it is the best column.
  std::optional<std::string> check_exact_marks(const ColumnMarks& shown) const {
    const BoardGrid& grid = state.grid;
    const int mover = state.side_to_move;
    const ColumnMarks exact = marks_from_values(exact_values().of(grid, mover), grid);
    for (int c = 0; c < COLUMNS; ++c) {
      const std::string column = "column " + std::to_string(c + 1);
      if (shown.marks[c] == Mark::undecided) {
        if (settled_) return column + " undecided after the solver ended";
        continue;
      }
      if (shown.marks[c] != exact.marks[c]) return column + ": not the solver's outcome";
      if (shown.distances[c] == 0 && exact.distances[c] != 0 && settled_) {
        return column + ": no distance after the solver ended";
      }
      if (shown.distances[c] != 0 && shown.distances[c] != exact.distances[c]) {
        return column + ": not the solver's distance";
      }
    }
    if (shown.hint != -1 && shown.hint != exact.hint) return "the hint is not the best column";
    if (settled_ && shown.hint != exact.hint) return "no hint after the solver ended";
    return std::nullopt;
  }

  // Declared in this order so that the worker is joined before the state goes away.
  TempDirectory directory_;
  GameState state;
  FakePlatform platform;
  const std::vector<Step>* inside_ = nullptr;
  std::vector<EngineResult> pending_;
  std::vector<EngineResult> delivered_;
  std::optional<std::string> step_fault_;
  int saves_ = 0;
  const bool exact_;
  bool settled_ = false;
  mutable ColumnValues scripted_values_;
};

struct Sessions {
  bool show_analysis;
  bool review;
  Analysis analysis;
  unsigned count;
  int length;
};

std::optional<Fault> run_session(const std::vector<Step>& steps, const Sessions& sessions) {
  return ModelRun(sessions.show_analysis, sessions.review, sessions.analysis).run(steps);
}

// Cuts the session after its failing step, then leaves out steps and injected input one at a
// time for as long as the session still fails.
std::vector<Step> shrink(std::vector<Step> steps, const Fault& fault, const Sessions& sessions) {
  steps.resize(fault.step + 1);
  for (bool shorter = true; shorter;) {
    shorter = false;
    for (std::size_t i = 0; i < steps.size();) {
      std::vector<Step> candidate = steps;
      candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(i));
      if (run_session(candidate, sessions)) {
        steps = std::move(candidate);
        shorter = true;
      } else {
        ++i;
      }
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
      for (std::size_t j = 0; j < steps[i].inside.size();) {
        std::vector<Step> candidate = steps;
        candidate[i].inside.erase(candidate[i].inside.begin() + static_cast<std::ptrdiff_t>(j));
        if (run_session(candidate, sessions)) {
          steps = std::move(candidate);
          shorter = true;
        } else {
          ++j;
        }
      }
    }
  }
  return steps;
}

// Fewer and shorter: each position is solved twice, by the program's solver and the test's.
constexpr unsigned EXACT_SESSIONS = 8;
constexpr int EXACT_SESSION_LENGTH = 40;

void run_sessions(const Sessions& sessions) {
  for (unsigned seed = 1; seed <= sessions.count; ++seed) {
    const std::vector<Step> steps = random_session(seed, sessions.length, sessions.review);
    const std::optional<Fault> fault = run_session(steps, sessions);
    if (!fault) continue;
    const std::vector<Step> shortest = shrink(steps, *fault, sessions);
    const std::optional<Fault> shortest_fault = run_session(shortest, sessions);
    FAIL() << "seed " << seed << ", step " << fault->step + 1 << ": " << fault->what
           << "\nshortest failing sequence (" << shortest.size() << " steps, "
           << (shortest_fault ? shortest_fault->what : "no longer fails") << "):\n"
           << describe(shortest);
  }
}

TEST(GameModel, RandomSessionsKeepBoardRecordAndColoursInStep) {
  run_sessions({false, false, Analysis::scripted, 300, 150});
}

TEST(GameModel, RandomSessionsWithShowAnalysisOnKeepTheMarksOnTheBoardShown) {
  run_sessions({true, false, Analysis::scripted, 300, 150});
}

TEST(GameModel, RandomSessionsDeepInTheGameShowTheSolversExactValues) {
  run_sessions({true, false, Analysis::exact, EXACT_SESSIONS, EXACT_SESSION_LENGTH});
}

TEST(GameModel, RandomSessionsWithReviewGameOnNeverShowAStaleOrWrongReview) {
  run_sessions({true, true, Analysis::scripted, 300, 150});
}

TEST(GameModel, RandomSessionsDeepInTheGameReviewWithTheSolversExactValues) {
  run_sessions({false, true, Analysis::exact, EXACT_SESSIONS, EXACT_SESSION_LENGTH});
}

}  // namespace
}  // namespace brantic::core
