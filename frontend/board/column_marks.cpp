#include "frontend/board/column_marks.h"

#include <algorithm>

#include "engine/search.h"

namespace brantic::core {

namespace {

// Among equal columns the one nearest the centre is the hint.
constexpr int CENTRE_FIRST[COLUMNS] = {3, 2, 4, 1, 5, 0, 6};

Mark mark_of(int value, bool finished) {
  if (value > DECIDED_SCORE) return Mark::loss;
  if (value < -DECIDED_SCORE) return Mark::win;
  return finished ? Mark::draw : Mark::undecided;
}

// The quickest win (the opponent's lowest value), else a draw.
int best_column(const ColumnMarks& marks, const ValuesUpdate& update) {
  int best = -1;
  for (const int c : CENTRE_FIRST) {
    if (marks.marks[c] != Mark::win) continue;
    if (best < 0 || update.values[c] < update.values[best]) best = c;
  }
  if (best >= 0) return best;
  for (const int c : CENTRE_FIRST)
    if (marks.marks[c] == Mark::draw) return c;
  return -1;
}

}  // namespace

ColumnMarks undecided_marks(const BoardGrid& grid) {
  ColumnMarks marks;
  for (int c = 0; c < COLUMNS; ++c)
    marks.marks[c] = grid.heights[c] >= ROWS ? Mark::full : Mark::undecided;
  return marks;
}

ColumnMarks marks_from_values(const ValuesUpdate& update, const BoardGrid& grid) {
  ColumnMarks marks;
  for (int c = 0; c < COLUMNS; ++c)
    marks.marks[c] =
        grid.heights[c] >= ROWS ? Mark::full : mark_of(update.values[c], update.finished);
  marks.hint = best_column(marks, update);
  marks.depth = update.depth;
  return marks;
}

bool has_undecided(const ColumnMarks& marks) {
  return std::find(marks.marks.begin(), marks.marks.end(), Mark::undecided) != marks.marks.end();
}

}  // namespace brantic::core
