// What the front end keeps about the analysis running in the background: the marks of the shown
// position and the review of the game the record holds. Both run on the analysis worker, in
// one run: the review's moves the book answers first, then the marks, then the rest of the review.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/solver/solver.h"
#include "frontend/board/game_review.h"
#include "frontend/engine_link/analysis_request.h"
#include "frontend/engine_link/column_solver.h"

namespace brantic::core {

// The hand-over from the worker: only the current run's values are let in, so that once a run
// has been replaced none of its results can reach the strip.
struct AnalysisMailbox {
  std::mutex mutex;
  int current_run = 0;                     // 0: none
  ColumnValues values = unknown_values();  // the current run's values so far
  bool changed = false;                    // values holds some not yet shown
  // The review's moves known since the last relay: the index of each and every column's value
  // in the position before it.
  std::vector<std::pair<int, ColumnValues>> review_values;
};

// The review of the game the record holds; its values stay across runs for as long as the
// moves before them stay in the record.
struct ReviewState {
  std::vector<int> game;
  std::vector<std::optional<ColumnValues>> values;  // one per move of game
  // What the panel was given last, while Review Game is on.
  std::optional<GameReview> shown;
};

struct AnalysisState {
  // A run is current, running or done: for the marks of grid and colour when marking, for the
  // review of reviewed when reviewing.
  bool active = false;
  int run = 0;
  bool marking = false;
  BoardGrid grid;
  int colour = 0;
  bool reviewing = false;
  std::vector<int> reviewed;
  std::atomic<int> abort{0};
  // What the strip shows.
  ColumnMarks shown;
  ReviewState review;
  AnalysisMailbox mailbox;
  // The search a run makes: the shell gives its book and table size; tests put a scripted one
  // here.
  ColumnsFinder finder = column_solver_finder("", solver::NATIVE_TABLE_BYTES);
};

}  // namespace brantic::core
