#include "frontend/web/review_row_fields.h"

namespace brantic::web {

std::array<int, REVIEW_ROW_FIELDS> review_row_fields(const core::ReviewRow& row) {
  return {row.number,
          row.colour,
          row.column,
          row.waiting ? 1 : 0,
          static_cast<int>(row.verdict),
          static_cast<int>(row.played.kind),
          row.played.distance,
          static_cast<int>(row.best.kind),
          row.best.distance,
          row.best_column,
          row.turning_point ? 1 : 0};
}

core::ReviewRow review_row_from_fields(const int* fields) {
  core::ReviewRow row;
  row.number = fields[0];
  row.colour = fields[1];
  row.column = fields[2];
  row.waiting = fields[3] != 0;
  row.verdict = static_cast<solver::Verdict>(fields[4]);
  row.played = {static_cast<solver::ColumnKind>(fields[5]), fields[6]};
  row.best = {static_cast<solver::ColumnKind>(fields[7]), fields[8]};
  row.best_column = fields[9];
  row.turning_point = fields[10] != 0;
  return row;
}

}  // namespace brantic::web
