// The review of a game: every move judged against the exact values of the position it was made
// in, and the texts a review panel shows. Plain data, built on the window thread from the values
// known so far; a move whose values are not all known yet is waiting.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/solver/move_verdict.h"
#include "frontend/board/column_marks.h"
#include "frontend/board/move_list.h"

namespace brantic::core {

// The game a record holds: its entries up to count, as far as they form a legal game (up to a
// four, a full board, or the first entry that does not fit). Right after a game has ended the
// board is emptied and count is 0, but the entries stay until the next move or New Game: the
// game is then the one just finished, as the entries hold it.
std::vector<int> reviewed_game(const MoveList& record);

// One move of the game as a panel's row shows it.
struct ReviewRow {
  int number = 0;       // 1 for the first move
  int colour = YELLOW;  // the side that made it: YELLOW or RED
  int column = 0;       // 0..6
  bool waiting = true;  // its values are still being computed: the fields below mean nothing
  solver::Verdict verdict = solver::Verdict::best;
  solver::ColumnValue played{solver::ColumnKind::Unknown, 0};  // for the side that moved
  solver::ColumnValue best{solver::ColumnKind::Unknown, 0};    // the best that side had
  int best_column = -1;        // 0..6: where the best value was (the hint's column)
  bool turning_point = false;  // the outcome under perfect play changed with this move
  bool operator==(const ReviewRow&) const = default;
};

struct GameReview {
  std::vector<ReviewRow> rows;  // one per move of the reviewed game, in order
  // The row of the position on the board: the number of the last move on it, 0 for none (the
  // empty board, also right after a game ended).
  int shown_move = 0;
  std::string yellow_summary;  // e.g. "Yellow: 12 best, 1 inaccuracy, 1 mistake, 0 blunders"
  std::string red_summary;
  // e.g. "Move 9: column 5 gave up the win; column 4 kept it (win in 33)."
  std::string first_turning_point;
  bool operator==(const GameReview&) const = default;
};

// values[i]: the values of every column before move i, once all are known.
GameReview build_review(const std::vector<int>& game,
                        const std::vector<std::optional<ColumnValues>>& values, int shown_move);

// "win in 33", "draw", "loss in 12"; "?" for a value not known.
std::string value_words(const solver::ColumnValue& value);

// "Yellow" or "Red".
const char* colour_name(int colour);

// A row in words, for screen readers and tests: "move 9, yellow, column 5: mistake, draw; best
// column 4, win in 33", or "move 9, yellow, column 5: waiting".
std::string row_text(const ReviewRow& row);

// The height of the row's bar in the graph of the game: above the middle line (positive) where
// yellow wins under perfect play after the move, below (negative) where red wins, 0 for a draw
// and for a waiting row; 1 at most, the taller the sooner the win.
double bar_height(const ReviewRow& row);

}  // namespace brantic::core
