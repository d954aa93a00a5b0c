// The game's window thread: a worker of the page that runs the front-end core. It takes the
// page's events one by one, and blocks in a dialog's nested loop while the page shows it, as a
// desktop window thread does in its modal loops.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "frontend/engine_link/status_relay.h"
#include "frontend/game_state.h"
#include "frontend/web/page_events.h"
#include "frontend/web/web_platform.h"

namespace brantic::web {

class WindowThread {
 public:
  explicit WindowThread(const core::ProgramFolders& folders);

  // Creates the window's state, handles events until Quit, then stops the engine.
  void run();
  // Handles every event until the page answers the dialog it shows; returns the answer.
  PageEvent run_until_reply();
  void end_loop() { running_ = false; }
  // The save dialog chose this name: the page takes the file once the command has run.
  void expect_save(const std::string& name) { pending_save_ = name; }

 private:
  // The next event, or nothing when the status relay is due first.
  std::optional<PageEvent> next_event();
  void dispatch(const PageEvent& event);
  void relay_status();
  // After each event: the settings go to storage when they changed, a saved game to the page.
  void keep_files();

  core::GameState state_;
  WebPlatform platform_{*this};
  bool running_ = true;
  std::chrono::steady_clock::time_point next_relay_;
  core::StatusRelay status_relay_;
  core::Settings stored_settings_;
  std::optional<std::string> pending_save_;
};

}  // namespace brantic::web
