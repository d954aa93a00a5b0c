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

// The order of preference of a decided column: a win, the sooner the better, then a draw, then a
// loss, the later the better.
int merit(Mark mark, int distance) {
  constexpr int FAR = 1000;
  switch (mark) {
    case Mark::win:
      return 2 * FAR - distance;
    case Mark::draw:
      return FAR;
    default:
      return distance;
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
  if (has_undecided(marks)) return -1;
  int best = -1;
  for (const int c : solver::CENTRE_FIRST) {
    const Mark mark = marks.marks[c];
    if (mark != Mark::win && mark != Mark::draw && mark != Mark::loss) continue;
    if (best < 0 ||
        merit(mark, marks.distances[c]) > merit(marks.marks[best], marks.distances[best]))
      best = c;
  }
  if (best < 0 || marks.marks[best] == Mark::draw) return best;
  // Among several columns of the best outcome, the distances choose.
  const Mark outcome = marks.marks[best];
  const auto rivals = std::count(marks.marks.begin(), marks.marks.end(), outcome);
  for (int c = 0; c < COLUMNS; ++c) {
    if (rivals > 1 && marks.marks[c] == outcome && marks.distances[c] == 0) return -1;
  }
  return best;
}

bool has_undecided(const ColumnMarks& marks) {
  return std::find(marks.marks.begin(), marks.marks.end(), Mark::undecided) != marks.marks.end();
}

bool marks_pending(const ColumnMarks& marks) {
  for (int c = 0; c < COLUMNS; ++c) {
    const Mark mark = marks.marks[c];
    if (mark == Mark::undecided) return true;
    if ((mark == Mark::win || mark == Mark::loss) && marks.distances[c] == 0) return true;
  }
  return false;
}

}  // namespace brantic::core
