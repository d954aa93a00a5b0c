#include "frontend/web/window_thread.h"

#include <algorithm>
#include <utility>

#include "engine/data_folder.h"
#include "frontend/actions/analysis_lifecycle.h"
#include "frontend/actions/engine_turn.h"
#include "frontend/actions/modal_calls.h"
#include "frontend/actions/option_commands.h"
#include "frontend/board/board_geometry.h"
#include "frontend/board/column_marks.h"
#include "frontend/board/move_announcement.h"
#include "frontend/engine_link/column_solver.h"
#include "frontend/files/settings_file.h"
#include "frontend/flow/game_flow.h"
#include "frontend/flow/window_steps.h"
#include "frontend/web/page_calls.h"
#include "frontend/web/page_vocabulary.h"
#include "frontend/window/about_text.h"
#include "frontend/window/toolbar.h"

namespace brantic::web {

namespace {

bool same_settings(const core::Settings& a, const core::Settings& b) {
  return a.Level == b.Level && a.spare_option == b.spare_option && a.Evaluation == b.Evaluation &&
         a.show_analysis == b.show_analysis && a.review_game == b.review_game &&
         a.perfect_opponent == b.perfect_opponent;
}

// The run reviews the game and some of its moves are still to be judged.
bool review_pending(const core::AnalysisState& analysis) {
  const auto& values = analysis.review.values;
  return analysis.reviewing &&
         std::any_of(values.begin(), values.end(), [](const auto& known) { return !known; });
}

void build_page() {
  page::set_vocabulary(page_vocabulary());
  page::set_image_sizes(core::BACKGROUND_SOURCE_SIZE, core::STONE_SOURCE_SIZE);
  page::set_about_text(core::ABOUT_TITLE, core::about_text("Brantic"));
  for (const core::ToolbarButton& button : core::TOOLBAR) page::add_toolbar_button(button);
}

}  // namespace

WindowThread::WindowThread(const core::ProgramFolders& folders) {
  state_.folders = folders;
  // The browser gives the page less memory than a desktop gives a program.
  state_.analysis.finder = core::column_solver_finder(folders.book, solver::BROWSER_TABLE_BYTES);
}

void WindowThread::run() {
  build_page();
  core::window_created(state_, platform_);
  // A browser tab closes without a last word to the program, so the settings are stored
  // whenever they change rather than only when the window goes.
  stored_settings_ = state_.settings;
  platform_.draw_board(state_.grid);
  // Queued behind the start's own commands, so that New Game does not wipe it.
  kept_game_ = core::kept_game(state_);
  page::restore_game();
  next_relay_ = std::chrono::steady_clock::now() + core::STATUS_RELAY_PERIOD;
  while (running_) {
    if (std::optional<PageEvent> event = next_event()) dispatch(*event);
  }
  core::stop_engine(state_, platform_);
  page::show_ended();
}

PageEvent WindowThread::run_until_reply() {
  // What the event did before its box is kept now: a reload under the box gives it back.
  keep_game();
  for (;;) {
    std::optional<PageEvent> event = next_event();
    if (!event) continue;
    if (event->kind == EventKind::reply) return *event;
    dispatch(*event);
  }
}

bool WindowThread::engine_at_work() const {
  const core::AnalysisState& analysis = state_.analysis;
  return state_.thinking != 0 ||
         (analysis.active && (core::marks_pending(analysis.shown) || review_pending(analysis)));
}

std::optional<PageEvent> WindowThread::next_event() {
  if (!engine_at_work()) {
    PageEvent event = page_events().pop();
    next_relay_ = std::chrono::steady_clock::now() + core::STATUS_RELAY_PERIOD;
    return event;
  }
  std::optional<PageEvent> event = page_events().pop_until(next_relay_);
  // Checked after every event too, so that a stream of events cannot hold the status line back.
  const auto now = std::chrono::steady_clock::now();
  if (now >= next_relay_) {
    relay_status();
    next_relay_ += core::STATUS_RELAY_PERIOD;
    if (next_relay_ < now) next_relay_ = now + core::STATUS_RELAY_PERIOD;
  }
  return event;
}

void WindowThread::dispatch(const PageEvent& event) {
  switch (event.kind) {
    case EventKind::command:
      core::handle_command(state_, platform_, event.a);
      break;
    case EventKind::click:
      core::handle_click(state_, platform_, event.a, event.b);
      break;
    case EventKind::drop:
      if (event.text) core::file_dropped(state_, platform_, *event.text);
      break;
    case EventKind::engine_result:
      core::handle_engine_result(state_, platform_, event.a, event.b);
      // The search has written its log and perhaps the learn file.
      page::persist_data();
      break;
    case EventKind::open_moves:
      // A link opened while a box is up waits for it, as a file dropped then does: the box's
      // answer can also reach this thread after a link the person typed once the box had gone.
      if (core::modal_is_up(state_)) {
        held_link_ = event;
      } else {
        open_link(event);
      }
      break;
    case EventKind::restore_options:
      core::restore_options(state_, platform_, event.a != 0, event.b != 0);
      break;
    case EventKind::review_step:
      core::handle_review_step(state_, platform_, event.a);
      break;
    case EventKind::reply:
      break;  // an answer nobody waits for any more
    case EventKind::analysis_news:
      break;  // relayed below, as every event's outcome is
  }
  while (held_link_ && !core::modal_is_up(state_)) open_link(*std::exchange(held_link_, {}));
  // What the event wrote reaches the status line and the strip at once.
  relay_status();
  keep_files();
  keep_game();
}

void WindowThread::open_link(const PageEvent& event) {
  core::open_moves(state_, platform_, event.text.value_or(""), event.a, event.b != 0);
}

void WindowThread::relay_status() {
  core::relay_column_marks(state_, platform_);
  if (const std::optional<std::string> line = status_relay_.changed_line(state_.status)) {
    page::set_status(*line);
  }
}

void WindowThread::keep_game() {
  const core::KeptGame game = core::kept_game(state_);
  if (!(game == kept_game_)) {
    kept_game_ = game;
    page::keep_game(game);
  }
  if (const std::string move = unannounced_move(); !move.empty()) page::announce(move);
}

std::string WindowThread::unannounced_move() {
  const std::optional<std::string> move = core::move_announcement(announced_grid_, state_.grid);
  announced_grid_ = state_.grid;
  return move.value_or("");
}

void WindowThread::keep_files() {
  if (!same_settings(state_.settings, stored_settings_)) {
    stored_settings_ = state_.settings;
    core::save_settings(path_in_folder(state_.folders.data, core::SETTINGS_FILE_NAME),
                        state_.settings);
    page::persist_data();
  }
  if (pending_save_) {
    page::finish_save(*pending_save_);
    pending_save_.reset();
  }
}

}  // namespace brantic::web
