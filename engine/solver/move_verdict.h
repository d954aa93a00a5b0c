// How good a move was, judged against the exact values of every column of the position it was
// made in, and which column was best (the quickest win, else a draw, else the longest loss,
// nearest the centre among equals).
#pragma once

#include <array>

#include "engine/solver/column_values.h"

namespace brantic::solver {

using ColumnValues = std::array<ColumnValue, COLUMNS>;

// best: as good as the best column (same outcome, same distance); inaccuracy: the same outcome,
// but a slower win or a quicker loss; mistake: one outcome down (a win given up for a draw, a
// draw for a loss); blunder: a win given up for a loss.
enum class Verdict { best, inaccuracy, mistake, blunder };

// Higher is better for the side that moves; a column with no value (Full, Unknown) ranks below
// every loss.
int value_merit(const ColumnValue& value);

// The best column; -1 while a playable column is Unknown, and when none is playable.
int best_column(const ColumnValues& values);

// The best of the columns known; else the playable one nearest the centre (playable: not
// Full); -1 when none is playable.
int best_known_column(const ColumnValues& values);

struct MoveJudgement {
  Verdict verdict;
  ColumnValue played;  // the value of the move made, for its side
  ColumnValue best;    // the best value that side had
  int best_column;     // the column that had it
  bool forced;         // the only playable column, or the only one that does not lose
  bool turning_point;  // the outcome under perfect play changed with this move
};

// values: every column's value in the position before the move, none Unknown; column: the one
// played, not Full.
MoveJudgement judge_move(const ColumnValues& values, int column);

// "best", "inaccuracy", "mistake", "blunder".
const char* verdict_word(Verdict verdict);

}  // namespace brantic::solver
