/*
 * Works out from the record and the grid, changing neither, whether the next move can be replayed,
 * and words a message for one kind of stop. The checks run in order, and the first that applies
 * gives the reason.
 */
#include "frontend/board/record_replay.h"

#include "frontend/board/finished_position.h"

namespace brantic::core {

namespace {

bool fits(const BoardGrid& grid, int column) {
  // The range test comes first because column is the index into heights.
  return column >= 0 && column < COLUMNS && grid.heights[column] < ROWS;
}

}  // namespace

ReplayStop replay_stop(const MoveList& record, const BoardGrid& grid) {
  if (record.current < 0 || record.current >= record.count || record.current >= CELLS) {
    return ReplayStop::end_of_record;
  }
  if (game_is_over(grid)) return ReplayStop::finished_position;
  // The first check has already shown that current is a valid index.
  if (!fits(grid, record.moves[record.current])) return ReplayStop::move_does_not_fit;
  return ReplayStop::none;
}

std::string replay_stop_text(const MoveList& record, const BoardGrid& grid) {
  if (replay_stop(record, grid) != ReplayStop::move_does_not_fit) return "";
  const int column = record.moves[record.current];
  if (column < 0 || column >= COLUMNS) {
    return "The record's next move does not fit: it names no column.";
  }
  // Columns count from 0 here but from 1 for the player: 3 is shown as column 4.
  return "The record's next move does not fit: column " + std::to_string(column + 1) + " is full.";
}

}  // namespace brantic::core
