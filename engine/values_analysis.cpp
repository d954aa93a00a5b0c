/*
 * Runs a values search on the engine's own global state and puts that state back afterwards. The
 * globals are saved, replaced by quiet settings, used by search_root and restored, while a relay
 * notes the depth of each pass on its way to the caller's listener. Since the globals are shared,
 * no other search may run meanwhile.
 */
#include "engine/values_analysis.h"

#include <algorithm>

#include "engine/evaluation.h"
#include "engine/tables.h"

namespace brantic {

namespace {

// Depth of the last pass that ran to its end.
struct PassRelay {
  ValuesPassListener listener;
  void* context;
  int depth = 0;
};

// Notes the depth even without a listener, because the result's depth is taken from here.
void relay_pass(int depth, const int* column_values, void* context) {
  auto& relay = *static_cast<PassRelay*>(context);
  relay.depth = depth;
  if (relay.listener) relay.listener(depth, column_values, relay.context);
}

}  // namespace

EngineMemory save_engine_memory() {
  EngineMemory memory{};
  std::copy(std::begin(killers), std::end(killers), memory.killers.begin());
  memory.root_best_move = root_best_move;
  memory.shown_move = shown_move;
  memory.last_search = last_search;
  memory.leaf_eval = leaf_eval;
  memory.eval_noise = eval_noise;
  memory.abort = abort_ptr;
  memory.status = status_buffer;
  return memory;
}

void restore_engine_memory(const EngineMemory& memory) {
  std::copy(memory.killers.begin(), memory.killers.end(), std::begin(killers));
  root_best_move = memory.root_best_move;
  shown_move = memory.shown_move;
  last_search = memory.last_search;
  leaf_eval = memory.leaf_eval;
  eval_noise = memory.eval_noise;
  abort_ptr = memory.abort;
  status_buffer = memory.status;
}

ValuesResult analyse_values(const int* grid, int colour, int evaluation,
                            const std::atomic<int>& abort, ValuesPassListener on_pass,
                            void* context) {
  const EngineMemory memory = save_engine_memory();
  // Saved apart, as EngineMemory does not hold the search options.
  const SearchOptions options = search_options;
  PassRelay relay{on_pass, context};
  // The options now point at a local relay, so they must be put back before this function returns.
  search_options = {true, true, relay_pass, &relay};
  // Quiet from here: the first call of a run empties the search log.
  init_tables();
  abort_ptr = &abort;
  status_buffer = nullptr;
  eval_noise = 0;
  leaf_eval = select_evaluation(evaluation);
  Position pos = position_from_grid(grid, colour);
  search_root(pos, 0, 0, 1);
  // Taken before the restore below, which overwrites last_search with the earlier search's
  // summary.
  ValuesResult result{relay.depth, {}, !last_search.stopped};
  std::copy(std::begin(last_search.column_values), std::end(last_search.column_values),
            result.column_values.begin());
  search_options = options;
  restore_engine_memory(memory);
  return result;
}

}  // namespace brantic
