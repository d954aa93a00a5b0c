// What the page's platform needs of the window thread that owns it: the nested loop that waits
// for the page's answer to a dialog, the end of the main loop, and the name a save goes under.
#pragma once

#include <string>

#include "frontend/web/page_events.h"

namespace brantic::web {

class PageLoop {
 public:
  // Handles every event until the page answers the dialog it shows; returns the answer.
  virtual PageEvent run_until_reply() = 0;
  virtual void end_loop() = 0;
  // The save dialog chose this name: the page takes the file once the command has run.
  virtual void expect_save(const std::string& name) = 0;
  // What a screen reader has not heard yet of the board (a move, a step), or "": read out with
  // a box that comes before the event's end, such as the one that ends the game.
  virtual std::string unannounced_move() = 0;

 protected:
  ~PageLoop() = default;
};

}  // namespace brantic::web
