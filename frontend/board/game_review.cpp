#include "frontend/board/game_review.h"

#include <array>

namespace brantic::core {

namespace {

constexpr int VERDICTS = 4;

std::string counted(int count, const char* one, const char* many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

std::string summary(const std::vector<ReviewRow>& rows, int colour) {
  std::array<int, VERDICTS> counts{};
  int waiting = 0;
  for (const ReviewRow& row : rows) {
    if (row.colour != colour) continue;
    if (row.waiting)
      ++waiting;
    else
      ++counts[static_cast<int>(row.verdict)];
  }
  std::string text = std::string(colour_name(colour)) + ": " + counted(counts[0], "best", "best") +
                     ", " + counted(counts[1], "inaccuracy", "inaccuracies") + ", " +
                     counted(counts[2], "mistake", "mistakes") + ", " +
                     counted(counts[3], "blunder", "blunders");
  if (waiting) text += ", " + counted(waiting, "move", "moves") + " still being computed";
  return text;
}

const char* outcome_word(solver::ColumnKind kind) {
  return kind == solver::ColumnKind::Win ? "win" : "draw";
}

// The first turning point once every move before it is known.
std::string first_turning_point(const std::vector<ReviewRow>& rows) {
  for (const ReviewRow& row : rows) {
    if (row.waiting) return "Turning points: still being computed.";
    if (!row.turning_point) continue;
    return "Move " + std::to_string(row.number) + ": column " + std::to_string(row.column + 1) +
           " gave up the " + outcome_word(row.best.kind) + "; column " +
           std::to_string(row.best_column + 1) + " kept it (" + value_words(row.best) + ").";
  }
  if (rows.empty()) return "";
  return "No turning point: the outcome under perfect play never changed.";
}

}  // namespace

std::vector<int> reviewed_game(const MoveList& record) {
  std::vector<int> game;
  BoardGrid grid;
  // Count 0 with entries kept: a game has just ended, its board emptied.
  const int count = record.count == 0 ? CELLS : record.count < CELLS ? record.count : CELLS;
  for (int i = 0; i < count; ++i) {
    if (drop_stone(grid, record.moves[i], i % 2 == 0 ? YELLOW : RED) == DROP_REFUSED) break;
    game.push_back(record.moves[i]);
    if (check_end(grid.cells) != GAME_GOES_ON) break;
  }
  return game;
}

GameReview build_review(const std::vector<int>& game,
                        const std::vector<std::optional<ColumnValues>>& values, int shown_move) {
  GameReview review;
  review.shown_move = shown_move;
  for (std::size_t i = 0; i < game.size(); ++i) {
    ReviewRow row;
    row.number = static_cast<int>(i + 1);
    row.colour = i % 2 == 0 ? YELLOW : RED;
    row.column = game[i];
    if (i < values.size() && values[i]) {
      const solver::MoveJudgement judgement = solver::judge_move(*values[i], game[i]);
      row.waiting = false;
      row.verdict = judgement.verdict;
      row.played = judgement.played;
      row.best = judgement.best;
      row.best_column = judgement.best_column;
      row.turning_point = judgement.turning_point;
    }
    review.rows.push_back(row);
  }
  review.yellow_summary = summary(review.rows, YELLOW);
  review.red_summary = summary(review.rows, RED);
  review.first_turning_point = first_turning_point(review.rows);
  return review;
}

std::string value_words(const solver::ColumnValue& value) {
  switch (value.kind) {
    case solver::ColumnKind::Win:
      return "win in " + std::to_string(value.distance);
    case solver::ColumnKind::Loss:
      return "loss in " + std::to_string(value.distance);
    case solver::ColumnKind::Draw:
      return "draw";
    default:
      return "?";
  }
}

const char* colour_name(int colour) {
  return colour == YELLOW ? "Yellow" : "Red";
}

std::string row_text(const ReviewRow& row) {
  std::string colour = colour_name(row.colour);
  colour[0] = static_cast<char>(colour[0] - 'A' + 'a');
  std::string text = "move " + std::to_string(row.number) + ", " + colour + ", column " +
                     std::to_string(row.column + 1) + ": ";
  if (row.waiting) return text + "waiting";
  return text + solver::verdict_word(row.verdict) + ", " + value_words(row.played) +
         "; best column " + std::to_string(row.best_column + 1) + ", " + value_words(row.best);
}

double bar_height(const ReviewRow& row) {
  if (row.waiting || row.played.kind == solver::ColumnKind::Draw) return 0;
  // A win at this move's own four is the soonest; one at the board's last cell the latest.
  const double soon = static_cast<double>(CELLS + 1 - row.played.distance) / CELLS;
  const bool mover_wins = row.played.kind == solver::ColumnKind::Win;
  return (mover_wins == (row.colour == YELLOW)) ? soon : -soon;
}

}  // namespace brantic::core
