// The game's window thread: a worker of the page that runs the front-end core. It takes the
// page's events one by one, and blocks in a dialog's nested loop while the page shows it, as a
// desktop window thread does in its modal loops.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "frontend/engine_link/status_relay.h"
#include "frontend/flow/game_state.h"
#include "frontend/flow/moves_link.h"
#include "frontend/web/page_events.h"
#include "frontend/web/page_loop.h"
#include "frontend/web/web_platform.h"

namespace brantic::web {

class WindowThread : public PageLoop {
 public:
  explicit WindowThread(const core::ProgramFolders& folders);

  // Creates the window's state, handles events until Quit, then stops the engine.
  void run();
  PageEvent run_until_reply() override;
  void end_loop() override { running_ = false; }
  void expect_save(const std::string& name) override { pending_save_ = name; }

 private:
  // The next event, or nothing when the status relay is due first. With no search running and
  // no marks or review to come, the status changes only through events, and the thread sleeps
  // until the next.
  std::optional<PageEvent> next_event();
  bool engine_at_work() const;
  void dispatch(const PageEvent& event);
  void open_link(const PageEvent& event);
  void relay_status();
  // After each event: the settings go to storage when they changed, a saved game to the page,
  // the game to the page's keeping, and a move just made to the screen reader.
  void keep_files();
  void keep_game();
  std::string unannounced_move() override;

  core::GameState state_;
  WebPlatform platform_{*this};
  bool running_ = true;
  std::chrono::steady_clock::time_point next_relay_;
  core::StatusRelay status_relay_;
  core::Settings stored_settings_;
  std::optional<std::string> pending_save_;
  core::KeptGame kept_game_;
  // The last link opened while a box was up, opened once it has closed.
  std::optional<PageEvent> held_link_;
  core::BoardGrid announced_grid_;
};

}  // namespace brantic::web
