// What one engine turn hands to the worker: its own copy of the grid and the options.
#pragma once

#include <array>
#include <atomic>
#include <functional>

#include "engine/status_text.h"
#include "frontend/board/board_grid.h"

namespace brantic::core {

struct EngineRequest {
  std::array<int, CELLS> cells{};
  int colour = 1;  // the side to move, +1 or -1
  double seconds = 1.0;
  int search_win = 0;
  int randomize = 0;
  int spare_option = 1;
  int game_theoretic_values = 0;
  int evaluation = 0;
};

// Runs on the worker thread: the column to play, 0..6, or NO_MOVE for none.
using MoveFinder =
    std::function<int(const EngineRequest&, StatusText&, const std::atomic<int>& abort)>;

// The engine's search: announces "calling findmove" on the status line, then runs findmove.
int run_findmove(const EngineRequest& request, StatusText& status, const std::atomic<int>& abort);

}  // namespace brantic::core
