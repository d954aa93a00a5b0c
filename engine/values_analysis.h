// A quiet Game Theoretic Values search for a view of the board: every open column's value,
// reported pass by pass, without a line on the status bar, in the search log or in the learn
// file, and without a trace in what the next engine search starts from.
#pragma once

#include <array>
#include <atomic>

#include "engine/move_finder.h"
#include "engine/search.h"
#include "engine/search_options.h"

namespace brantic {

// What one engine search leaves for the next: the move ordering hints and the last results.
struct EngineMemory {
  std::array<Bitboard, MAX_PLY> killers;
  Bitboard root_best_move;
  int shown_move;
  SearchSummary last_search;
  LeafEval leaf_eval;
  int eval_noise;
  const std::atomic<int>* abort;
  StatusText* status;
};

EngineMemory save_engine_memory();
void restore_engine_memory(const EngineMemory& memory);

struct ValuesResult {
  int depth;  // the depth of the last finished pass, 0 before any
  std::array<int, COLUMNS> column_values;
  bool finished;  // every pass ran: the values not decided are draws
};

// grid and colour as for findmove. on_pass sees every finished pass; the abort flag ends the
// search early. Leaves the engine's memory as it found it.
ValuesResult analyse_values(const int* grid, int colour, int evaluation,
                            const std::atomic<int>& abort, ValuesPassListener on_pass,
                            void* context);

}  // namespace brantic
