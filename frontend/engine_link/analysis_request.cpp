/*
 * Runs the values analysis and passes its results to the caller's function object, which travels
 * through the engine's plain callback as an untyped context pointer.
 */
#include "frontend/engine_link/analysis_request.h"

#include <algorithm>

#include "engine/values_analysis.h"

namespace brantic::core {

namespace {

void report_pass(int depth, const int* column_values, void* context) {
  ValuesUpdate update;
  update.depth = depth;
  std::copy(column_values, column_values + COLUMNS, update.values.begin());
  (*static_cast<const ValuesReport*>(context))(update);
}

}  // namespace

void run_values_analysis(const AnalysisRequest& request, const std::atomic<int>& abort,
                         const ValuesReport& report) {
  // The cast only fits the pointer to void*; report_pass turns it back to const before calling it.
  auto context = const_cast<ValuesReport*>(&report);
  const ValuesResult result = analyse_values(request.cells.data(), request.colour,
                                             request.evaluation, abort, report_pass, context);
  // An unfinished run sends no closing report.
  if (result.finished) report({result.depth, result.column_values, true});
}

}  // namespace brantic::core
