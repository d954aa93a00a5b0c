// What an analysis hands to the worker, and the values search it runs there.
#pragma once

#include <array>
#include <atomic>
#include <functional>

#include "frontend/board/column_marks.h"

namespace brantic::core {

struct AnalysisRequest {
  std::array<int, CELLS> cells{};
  int colour = 1;  // the side to move, +1 or -1
  int evaluation = 0;
};

// Worker thread: called with every finished pass and with the end.
using ValuesReport = std::function<void(const ValuesUpdate&)>;

// Runs on the worker thread until the values are complete or abort is set.
using ValuesFinder = std::function<void(const AnalysisRequest&, const std::atomic<int>& abort,
                                        const ValuesReport& report)>;

// The engine's quiet values search: no status line, no search log, no learn file.
void run_values_analysis(const AnalysisRequest& request, const std::atomic<int>& abort,
                         const ValuesReport& report);

}  // namespace brantic::core
