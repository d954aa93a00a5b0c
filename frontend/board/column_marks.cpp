#include "frontend/board/column_marks.h"

#include <algorithm>

#include "engine/solver/move_verdict.h"

namespace brantic::core {

namespace {

Mark mark_of(solver::ColumnKind kind) {
  switch (kind) {
    case solver::ColumnKind::Win:
      return Mark::win;
    case solver::ColumnKind::Draw:
      return Mark::draw;
    case solver::ColumnKind::Loss:
      return Mark::loss;
    case solver::ColumnKind::Full:
      return Mark::full;
    default:
      return Mark::undecided;
  }
}

solver::ColumnValue value_of(Mark mark, int distance) {
  switch (mark) {
    case Mark::win:
      return {solver::ColumnKind::Win, distance};
    case Mark::draw:
      return {solver::ColumnKind::Draw, 0};
    case Mark::loss:
      return {solver::ColumnKind::Loss, distance};
    case Mark::undecided:
      return {solver::ColumnKind::Unknown, 0};
    default:
      return {solver::ColumnKind::Full, 0};
  }
}

}  // namespace

ColumnValues unknown_values() {
  ColumnValues values;
  values.fill({solver::ColumnKind::Unknown, 0});
  return values;
}

ColumnMarks undecided_marks(const BoardGrid& grid) {
  return marks_from_values(unknown_values(), grid);
}

ColumnMarks marks_from_values(const ColumnValues& values, const BoardGrid& grid) {
  ColumnMarks marks;
  for (int c = 0; c < COLUMNS; ++c) {
    const Mark mark = grid.heights[c] >= ROWS ? Mark::full : mark_of(values[c].kind);
    marks.marks[c] = mark;
    marks.distances[c] = mark == Mark::win || mark == Mark::loss ? values[c].distance : 0;
  }
  marks.hint = hint_column(marks);
  return marks;
}

int hint_column(const ColumnMarks& marks) {
  ColumnValues values;
  for (int c = 0; c < COLUMNS; ++c) values[c] = value_of(marks.marks[c], marks.distances[c]);
  return solver::best_column(values);
}

bool has_undecided(const ColumnMarks& marks) {
  return std::find(marks.marks.begin(), marks.marks.end(), Mark::undecided) != marks.marks.end();
}

}  // namespace brantic::core
