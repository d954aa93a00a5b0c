#include "frontend/web/review_message.h"

#include "frontend/board/review_panel_layout.h"
#include "frontend/web/json_text.h"
#include "frontend/web/review_row_fields.h"

namespace brantic::web {

namespace {

std::string row_message(const core::ReviewRow& row) {
  const core::ReviewRowCells cells = core::review_row_cells(row);
  std::string fields;
  for (int field : review_row_fields(row)) {
    if (!fields.empty()) fields += ",";
    fields += std::to_string(field);
  }
  return "{\"number\":" + std::to_string(row.number) + ",\"colour\":" + std::to_string(row.colour) +
         ",\"waiting\":" + (row.waiting ? "true" : "false") +
         ",\"verdict\":" + std::to_string(static_cast<int>(row.verdict)) +
         ",\"text\":" + json_quoted(core::row_text(row)) +
         ",\"cells\":{\"number\":" + json_quoted(cells.number) +
         ",\"colour\":" + json_quoted(cells.colour) + ",\"column\":" + json_quoted(cells.column) +
         ",\"verdict\":" + json_quoted(cells.verdict) + ",\"symbol\":" + json_quoted(cells.symbol) +
         ",\"value\":" + json_quoted(cells.value) + "},\"fields\":[" + fields + "]}";
}

}  // namespace

std::string review_message(const core::GameReview& review) {
  std::string rows;
  for (const core::ReviewRow& row : review.rows) {
    if (!rows.empty()) rows += ",";
    rows += row_message(row);
  }
  return "{\"rows\":[" + rows + "],\"shown\":" + std::to_string(review.shown_move) +
         ",\"yellowSummary\":" + json_quoted(review.yellow_summary) +
         ",\"redSummary\":" + json_quoted(review.red_summary) +
         ",\"firstTurningPoint\":" + json_quoted(review.first_turning_point) + "}";
}

}  // namespace brantic::web
