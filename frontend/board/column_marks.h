// What the strip above the board shows for a position: one mark per column, the hint and the
// depth the analysis has reached.
#pragma once

#include <array>

#include "frontend/board/board_grid.h"

namespace brantic::core {

// none: nothing to show (no analysis of the shown position); full: the column takes no stone.
enum class Mark { none, win, draw, loss, undecided, full };

struct ColumnMarks {
  std::array<Mark, COLUMNS> marks{};
  int hint = -1;  // the best column, a win or else a draw; -1 when there is none yet
  int depth = 0;  // the depth of the last finished pass, 0 before the first
  bool operator==(const ColumnMarks&) const = default;
};

// One finished pass of the values search, or its end.
struct ValuesUpdate {
  int depth = 0;
  // The opponent's value after each column: above DECIDED_SCORE a loss for the side to move.
  std::array<int, COLUMNS> values{};
  bool finished = false;  // the last pass: values not decided are draws
};

// Every open column undecided, as when an analysis has just started.
ColumnMarks undecided_marks(const BoardGrid& grid);

ColumnMarks marks_from_values(const ValuesUpdate& update, const BoardGrid& grid);

// True while some column is still undecided, when the depth is worth showing.
bool has_undecided(const ColumnMarks& marks);

}  // namespace brantic::core
