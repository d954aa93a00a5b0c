#include "frontend/actions/board_analysis.h"

#include <climits>

#include "frontend/command_ids.h"
#include "frontend/engine_link/book_note.h"

namespace brantic::core {

namespace {

void show_marks(GameState& state, Platform& platform, const ColumnMarks& marks) {
  if (marks == state.analysis.shown) return;
  state.analysis.shown = marks;
  platform.show_column_marks(marks);
}

// The side to move on the board: during a values search, the side it searches for.
int side_to_move(const GameState& state) {
  return state.thinking ? state.engine_colour : state.human_colour;
}

bool analysed(const AnalysisState& analysis, const GameState& state) {
  return analysis.active && analysis.grid.cells == state.grid.cells &&
         analysis.colour == side_to_move(state);
}

void start_analysis(GameState& state, Platform& platform) {
  AnalysisState& analysis = state.analysis;
  // The solver is one per program: one analysis run at a time. It shares nothing with the
  // engine, whose search may go on beside it.
  platform.join_analysis_worker();
  analysis.abort = 0;
  analysis.run = analysis.run == INT_MAX ? 1 : analysis.run + 1;
  {
    const std::lock_guard lock(analysis.mailbox.mutex);
    analysis.mailbox.current_run = analysis.run;
    analysis.mailbox.values = unknown_values();
    analysis.mailbox.changed = false;
  }
  const AnalysisRequest request{state.grid.cells, side_to_move(state)};
  const ColumnsFinder finder = analysis.finder;
  const std::atomic<int>& abort = analysis.abort;
  AnalysisMailbox* mailbox = &analysis.mailbox;
  const int run = analysis.run;
  const bool started = platform.start_analysis_worker([finder, request, &abort, mailbox, run] {
    finder(request, abort, [mailbox, run](int column, const solver::ColumnValue& value) {
      const std::lock_guard lock(mailbox->mutex);
      if (mailbox->current_run != run || column < 0 || column >= COLUMNS) return;
      mailbox->values[column] = value;
      mailbox->changed = true;
    });
  });
  if (!started) return abort_analysis(state);
  analysis.active = true;
  analysis.grid = state.grid;
  analysis.colour = request.colour;
  show_marks(state, platform, undecided_marks(state.grid));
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

void update_analysis(GameState& state, Platform& platform) {
  const bool wanted = analysis_option_on(state.settings) &&
                      (!state.thinking || values_search_running(state)) &&
                      check_end(state.grid.cells) == GAME_GOES_ON;
  if (!wanted) return stop_analysis(state, platform);
  if (analysed(state.analysis, state)) return;
  stop_analysis(state, platform);
  start_analysis(state, platform);
}

void stop_analysis(GameState& state, Platform& platform) {
  abort_analysis(state);
  show_marks(state, platform, {});
}

void stop_analysis_if_moved(GameState& state, Platform& platform) {
  if (state.analysis.active && state.analysis.grid.cells != state.grid.cells)
    stop_analysis(state, platform);
}

// Does not wait for the worker, which may still be running on return; clearing current_run shuts
// out whatever it reports from now on.
void abort_analysis(GameState& state) {
  AnalysisState& analysis = state.analysis;
  analysis.active = false;
  analysis.abort = 1;
  const std::lock_guard lock(analysis.mailbox.mutex);
  analysis.mailbox.current_run = 0;
  analysis.mailbox.changed = false;
}

void relay_column_marks(GameState& state, Platform& platform) {
  ColumnValues values;
  {
    AnalysisMailbox& mailbox = state.analysis.mailbox;
    const std::lock_guard lock(mailbox.mutex);
    if (!mailbox.changed) return;
    mailbox.changed = false;
    values = mailbox.values;
  }
  // The lock is released by now, so the worker is not held up while marks are drawn.
  if (!state.analysis.active) return;
  show_marks(state, platform, marks_from_values(values, state.analysis.grid));
}

// Changes the setting, menu and strip but leaves any run alone; the next update_analysis starts or
// stops it.
void toggle_show_analysis(GameState& state, Platform& platform) {
  state.settings.show_analysis = !analysis_option_on(state.settings);
  show_stored_analysis_option(state, platform);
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

}  // namespace brantic::core
