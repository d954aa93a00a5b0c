// What the front end keeps about the analysis of the shown position.
#pragma once

#include <atomic>
#include <mutex>

#include "engine/solver/solver.h"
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
};

struct AnalysisState {
  // A run for grid and colour is current, running or done; the marks describe that position.
  bool active = false;
  int run = 0;
  BoardGrid grid;
  int colour = 0;
  std::atomic<int> abort{0};
  // What the strip shows.
  ColumnMarks shown;
  AnalysisMailbox mailbox;
  // The search a run makes: the shell gives its book and table size; tests put a scripted one
  // here.
  ColumnsFinder finder = column_solver_finder("", solver::NATIVE_TABLE_BYTES);
};

}  // namespace brantic::core
