#include "frontend/actions/analysis_lifecycle.h"

#include <climits>
#include <utility>

#include "frontend/engine_link/book_note.h"
#include "frontend/window/command_ids.h"

namespace brantic::core {

namespace {

void show_marks(GameState& state, Platform& platform, const ColumnMarks& marks) {
  if (marks == state.analysis.shown) return;
  state.analysis.shown = marks;
  platform.show_column_marks(marks);
}

bool marks_wanted(const GameState& state) {
  return analysis_option_on(state.settings) && !state.engine_turn_due &&
         (!state.thinking || values_search_running(state)) &&
         check_end(state.grid.cells) == GAME_GOES_ON;
}

bool review_wanted(const GameState& state) {
  return review_option_on(state.settings) && !state.engine_turn_due && !state.thinking;
}

bool marks_current(const AnalysisState& analysis, const GameState& state) {
  return analysis.active && analysis.marking && analysis.grid.cells == state.grid.cells &&
         analysis.colour == state.side_to_move;
}

// The current run does what is wanted now, and nothing else.
bool run_fits(const AnalysisState& analysis, const GameState& state, bool marks, bool review) {
  if (!analysis.active || analysis.marking != marks || analysis.reviewing != review) return false;
  if (marks && !marks_current(analysis, state)) return false;
  return !review || analysis.reviewed == analysis.review.game;
}

// The review's values follow the record: a move keeps its values while every move up to it
// stays.
void follow_record(ReviewState& review, const MoveList& record) {
  std::vector<int> game = reviewed_game(record);
  if (game == review.game) return;
  std::size_t same = 0;
  while (same < game.size() && same < review.game.size() && game[same] == review.game[same]) ++same;
  review.values.resize(same);
  review.values.resize(game.size());
  review.game = std::move(game);
}

void show_review(GameState& state, Platform& platform) {
  ReviewState& review = state.analysis.review;
  if (!review_option_on(state.settings)) {
    review.shown.reset();
    return;
  }
  GameReview built = build_review(review.game, review.values, state.record.current);
  if (review.shown && *review.shown == built) return;
  review.shown = std::move(built);
  platform.show_review(*review.shown);
}

// The positions of the moves still to be reviewed, in the order of the game.
struct ReviewTask {
  int index;
  AnalysisRequest request;
};

std::vector<ReviewTask> review_tasks(const ReviewState& review) {
  std::vector<ReviewTask> tasks;
  BoardGrid grid;
  for (std::size_t i = 0; i < review.game.size(); ++i) {
    const int colour = i % 2 == 0 ? YELLOW : RED;
    if (!review.values[i]) tasks.push_back({static_cast<int>(i), {grid.cells, colour}});
    place_stone(grid, review.game[i], colour);
  }
  return tasks;
}

// What a run does on the worker: the review's moves the book answers at once, the marks, then
// the review's other moves in order.
struct RunWork {
  ColumnsFinder finder;
  std::optional<AnalysisRequest> marks;
  std::vector<ReviewTask> review;
  const std::atomic<int>* abort;
  AnalysisMailbox* mailbox;
  Platform* platform;
  int run;

  void operator()() const {
    static const std::atomic<int> at_once{1};
    std::vector<bool> done(review.size());
    for (std::size_t i = 0; i < review.size() && !*abort; ++i) done[i] = judge(review[i], at_once);
    if (marks)
      finder(*marks, *abort, [this](int column, const solver::ColumnValue& v) {
        hand_over([&] {
          if (mailbox->current_run != run || column < 0 || column >= COLUMNS) return false;
          mailbox->values[column] = v;
          return true;
        });
      });
    for (std::size_t i = 0; i < review.size() && !*abort; ++i) {
      if (!done[i]) judge(review[i], *abort);
    }
  }

  // Hands the move's values over once all are known.
  bool judge(const ReviewTask& task, const std::atomic<int>& stop) const {
    ColumnValues values = unknown_values();
    finder(task.request, stop, [&values](int column, const solver::ColumnValue& v) {
      if (column >= 0 && column < COLUMNS) values[column] = v;
    });
    for (const solver::ColumnValue& value : values) {
      if (!solver::column_settled(value)) return false;
    }
    hand_over([&] {
      if (mailbox->current_run != run) return false;
      mailbox->review_values.emplace_back(task.index, values);
      return true;
    });
    return true;
  }

  // Puts news in the mailbox (put says whether it did) and wakes the window thread for the first
  // news it has not taken yet: a burst of columns costs one wake.
  template <typename Put>
  void hand_over(const Put& put) const {
    bool news_waiting;
    {
      const std::lock_guard lock(mailbox->mutex);
      if (!put()) return;
      news_waiting = std::exchange(mailbox->changed, true);
    }
    if (!news_waiting) platform->post_analysis_news();
  }
};

// Stops the run, lets none of its results in any more and clears the marks; the review keeps
// what it knows and follows the record.
void stop_analysis(GameState& state, Platform& platform) {
  abort_analysis(state);
  show_marks(state, platform, {});
  follow_record(state.analysis.review, state.record);
  show_review(state, platform);
}

void start_run(GameState& state, Platform& platform, bool marks, bool review) {
  AnalysisState& analysis = state.analysis;
  // The marks of the same position carry over to the new run, which finds them again at once.
  const bool same_marks = marks && marks_current(analysis, state);
  abort_analysis(state);
  // The solver is one per program: one analysis run at a time. It shares nothing with the
  // engine, whose search may go on beside it.
  platform.join_analysis_worker();
  analysis.abort = 0;
  analysis.run = analysis.run == INT_MAX ? 1 : analysis.run + 1;
  {
    const std::lock_guard lock(analysis.mailbox.mutex);
    analysis.mailbox.current_run = analysis.run;
    if (!same_marks) analysis.mailbox.values = unknown_values();
    analysis.mailbox.changed = false;
    analysis.mailbox.review_values.clear();
  }
  RunWork work{analysis.finder,   std::nullopt, {},          &analysis.abort,
               &analysis.mailbox, &platform,    analysis.run};
  if (marks) work.marks = AnalysisRequest{state.grid.cells, state.side_to_move};
  if (review) work.review = review_tasks(analysis.review);
  if (!platform.start_analysis_worker(work)) return stop_analysis(state, platform);
  analysis.active = true;
  analysis.marking = marks;
  analysis.grid = state.grid;
  analysis.colour = state.side_to_move;
  analysis.reviewing = review;
  analysis.reviewed = analysis.review.game;
  show_marks(state, platform,
             marks ? (same_marks ? analysis.shown : undecided_marks(state.grid)) : ColumnMarks{});
  // The first analysis tells why the opening's marks may be slow to come.
  if (!state.book_note_told) {
    state.book_note_told = true;
    if (!book_note(state).empty()) status_publish(state.status, book_note(state).c_str());
  }
}

}  // namespace

bool analysis_option_on(const Settings& settings) {
  return settings.show_analysis != 0;
}

bool values_search_running(const GameState& state) {
  return state.thinking && state.game_theoretic_values;
}

bool review_option_on(const Settings& settings) {
  return settings.review_game != 0;
}

void update_analysis(GameState& state, Platform& platform) {
  follow_record(state.analysis.review, state.record);
  show_review(state, platform);
  const bool marks = marks_wanted(state);
  const bool review = review_wanted(state);
  if (!marks && !review) {
    stop_analysis(state, platform);
    // The engine's own search runs alone, as fast as with the marks off.
    if (state.thinking) platform.join_analysis_worker();
    return;
  }
  if (run_fits(state.analysis, state, marks, review)) return;
  start_run(state, platform, marks, review);
}

void abort_analysis(GameState& state) {
  AnalysisState& analysis = state.analysis;
  analysis.active = false;
  analysis.abort = 1;
  const std::lock_guard lock(analysis.mailbox.mutex);
  analysis.mailbox.current_run = 0;
  analysis.mailbox.changed = false;
  analysis.mailbox.review_values.clear();
}

void relay_column_marks(GameState& state, Platform& platform) {
  ColumnValues values;
  std::vector<std::pair<int, ColumnValues>> review_values;
  {
    AnalysisMailbox& mailbox = state.analysis.mailbox;
    const std::lock_guard lock(mailbox.mutex);
    if (!mailbox.changed) return;
    mailbox.changed = false;
    values = mailbox.values;
    review_values.swap(mailbox.review_values);
  }
  AnalysisState& analysis = state.analysis;
  if (!analysis.active) return;
  if (analysis.marking) show_marks(state, platform, marks_from_values(values, analysis.grid));
  // The run reviews the game the review holds: a change of the record replaces the run.
  if (!analysis.reviewing || analysis.reviewed != analysis.review.game) return;
  for (const auto& [index, known] : review_values) {
    if (index >= 0 && index < static_cast<int>(analysis.review.values.size()))
      analysis.review.values[index] = known;
  }
  show_review(state, platform);
}

void toggle_show_analysis(GameState& state, Platform& platform) {
  state.settings.show_analysis = !analysis_option_on(state.settings);
  show_stored_analysis_option(state, platform);
}

void toggle_review_game(GameState& state, Platform& platform) {
  state.settings.review_game = !review_option_on(state.settings);
  show_stored_review_option(state, platform);
}

void show_stored_analysis_option(GameState& state, Platform& platform) {
  const bool on = analysis_option_on(state.settings);
  platform.check_menu_item(CMD_SHOW_ANALYSIS, on);
  platform.show_analysis_strip(on);
}

const std::string& book_note(GameState& state) {
  if (!state.book_note) state.book_note = book_refusal_note(state.folders.book);
  return *state.book_note;
}

void show_stored_review_option(GameState& state, Platform& platform) {
  const bool on = review_option_on(state.settings);
  platform.check_menu_item(CMD_REVIEW_GAME, on);
  platform.show_review_panel(on);
  follow_record(state.analysis.review, state.record);
  show_review(state, platform);
}

}  // namespace brantic::core
