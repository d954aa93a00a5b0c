/*
 * Unpacks a request into findmove's arguments and returns its result unchanged; abort goes by
 * address, so the search can see it set while running.
 */
#include "frontend/engine_link/engine_request.h"

#include "engine/move_finder.h"

namespace brantic::core {

int run_findmove(const EngineRequest& request, StatusText& status, const std::atomic<int>& abort) {
  status_publish(status, "calling findmove");
  return findmove(request.cells.data(), request.colour, request.seconds, &status, &abort,
                  request.search_win, request.randomize, request.spare_option,
                  request.game_theoretic_values, request.evaluation);
}

}  // namespace brantic::core
