// What the strip above the board shows for a position: one mark per column, with the distance
// to the game's end where it is known, and the hint.
#pragma once

#include <array>

#include "engine/solver/column_values.h"
#include "frontend/board/board_grid.h"

namespace brantic::core {

// none: nothing to show (no analysis of the shown position); full: the column takes no stone.
enum class Mark { none, win, draw, loss, undecided, full };

struct ColumnMarks {
  std::array<Mark, COLUMNS> marks{};
  // For a win or a loss: the moves, both sides counted, to the four that ends the game, this
  // column's move the first, 0 while it is still being searched; 0 for every other mark.
  std::array<int, COLUMNS> distances{};
  int hint = -1;  // the best column once the marks decide it; -1 before, and with none open
  bool operator==(const ColumnMarks&) const = default;
};

// Each column's value for the side to move, Unknown where it is not known yet.
using ColumnValues = std::array<solver::ColumnValue, COLUMNS>;

// Every value Unknown, as when an analysis has just started.
ColumnValues unknown_values();

// Every open column undecided, as when an analysis has just started.
ColumnMarks undecided_marks(const BoardGrid& grid);

// The marks of these values; a full column of the grid is full whatever its value.
ColumnMarks marks_from_values(const ColumnValues& values, const BoardGrid& grid);

// The quickest win; else a draw; else the loss that lasts longest; the column nearest the
// centre among equals. -1 while a column is undecided, while the best outcome is a win or a loss
// in more than one column and one of their distances is still being searched, and when no
// column is open: the outcomes alone decide a single win, and a draw when no column wins.
int hint_column(const ColumnMarks& marks);

// True while some column is still undecided.
bool has_undecided(const ColumnMarks& marks);

// True while more is to come: a column undecided, or a win's or a loss's distance still searched.
bool marks_pending(const ColumnMarks& marks);

}  // namespace brantic::core
