#include "frontend/web/window_thread.h"

#include "engine/data_folder.h"
#include "frontend/board_image_geometry.h"
#include "frontend/game_flow.h"
#include "frontend/settings_file.h"
#include "frontend/toolbar_table.h"
#include "frontend/web/page_calls.h"
#include "frontend/window_steps.h"

namespace brantic::web {

namespace {

bool same_settings(const Settings& a, const Settings& b) {
  return a.Level == b.Level && a.spare_option == b.spare_option && a.Evaluation == b.Evaluation;
}

void build_page() {
  using namespace board_image;
  page::set_board_geometry(BACKGROUND_SOURCE_SIZE, STONE_SOURCE_SIZE, COVERED_FOOT);
  for (const ToolbarButton& button : TOOLBAR_BUTTONS) page::add_toolbar_button(button);
}

}  // namespace

WindowThread::WindowThread(const ProgramFolders& folders) {
  state_.folders = folders;
}

void WindowThread::run() {
  build_page();
  on_create(state_, platform_);
  // A browser tab closes without a last word to the program, so the settings are stored
  // whenever they change rather than only when the window goes.
  stored_settings_ = state_.settings;
  platform_.draw_board(state_.grid);
  next_relay_ = std::chrono::steady_clock::now() + STATUS_RELAY_PERIOD;
  while (running_) {
    if (std::optional<PageEvent> event = next_event()) dispatch(*event);
  }
  stop_engine(state_, platform_);
  page::show_ended();
}

PageEvent WindowThread::run_until_reply() {
  for (;;) {
    std::optional<PageEvent> event = next_event();
    if (!event) continue;
    if (event->kind == EventKind::reply) return *event;
    dispatch(*event);
  }
}

std::optional<PageEvent> WindowThread::next_event() {
  std::optional<PageEvent> event = page_events().pop_until(next_relay_);
  // Checked after every event too, so that a stream of events cannot hold the status line back.
  const auto now = std::chrono::steady_clock::now();
  if (now >= next_relay_) {
    relay_status();
    next_relay_ += STATUS_RELAY_PERIOD;
    if (next_relay_ < now) next_relay_ = now + STATUS_RELAY_PERIOD;
  }
  return event;
}

void WindowThread::dispatch(const PageEvent& event) {
  switch (event.kind) {
    case EventKind::command:
      handle_command(state_, platform_, event.a);
      break;
    case EventKind::click:
      handle_click(state_, platform_, event.a, event.b);
      break;
    case EventKind::drop:
      if (event.text) on_drop_file(state_, platform_, *event.text);
      break;
    case EventKind::engine_result:
      apply_engine_move(state_, platform_, event.a, event.b);
      // The search has written its log and perhaps the learn file.
      page::persist_data();
      break;
    case EventKind::reply:
      break;  // an answer nobody waits for any more
  }
  keep_files();
}

void WindowThread::relay_status() {
  const std::string line = status_read(state_.status);
  if (line == shown_status_) return;
  shown_status_ = line;
  page::set_status(line);
}

void WindowThread::keep_files() {
  if (!same_settings(state_.settings, stored_settings_)) {
    stored_settings_ = state_.settings;
    save_settings(path_in_folder(state_.folders.data, SETTINGS_FILE_NAME), state_.settings);
    page::persist_data();
  }
  if (pending_save_) {
    page::finish_save(*pending_save_);
    pending_save_.reset();
  }
}

}  // namespace brantic::web
