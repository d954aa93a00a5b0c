// Engine options beside findmove's arguments, for callers other than the game's own turns. All
// off by default, so that every other search logs, learns and answers exactly as it does without
// them.
#pragma once

namespace brantic {

// Called after every finished pass of a Game Theoretic Values search with the pass's depth and
// the seven column values so far (the opponent's value after each column).
using ValuesPassListener = void (*)(int depth, const int* column_values, void* context);

struct SearchOptions {
  // No search log and no learn file.
  bool quiet = false;
  // Game Theoretic Values values every open column, also where the forced-move rule would
  // answer without a search.
  bool value_every_column = false;
  ValuesPassListener on_values_pass = nullptr;
  void* listener_context = nullptr;
};

extern SearchOptions search_options;

}  // namespace brantic
