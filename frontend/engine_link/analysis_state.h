// What the front end keeps about the analysis of the shown position.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "frontend/engine_link/analysis_request.h"

namespace brantic::core {

// The hand-over from the worker: only the current run's updates are let in, so that once a
// run has been replaced none of its results can reach the strip.
struct AnalysisMailbox {
  std::mutex mutex;
  int current_run = 0;                 // 0: none
  std::optional<ValuesUpdate> update;  // the current run's latest, not yet shown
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
  // The search a run makes; tests put a scripted one here.
  ValuesFinder finder = run_values_analysis;
};

}  // namespace brantic::core
