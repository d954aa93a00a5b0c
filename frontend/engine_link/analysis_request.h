// What an analysis hands to the worker, and what the worker hands back: each column's value as
// soon as it is known.
#pragma once

#include <array>
#include <atomic>
#include <functional>

#include "frontend/board/column_marks.h"

namespace brantic::core {

struct AnalysisRequest {
  std::array<int, CELLS> cells{};
  int colour = 1;  // the side to move, +1 or -1
};

// Worker thread: called once for each column whose value has become known.
using ColumnReport = std::function<void(int column, const solver::ColumnValue& value)>;

// Runs on the worker thread until every column is known or abort is set.
using ColumnsFinder = std::function<void(const AnalysisRequest&, const std::atomic<int>& abort,
                                         const ColumnReport& report)>;

}  // namespace brantic::core
