/*
 * Keeps a game as a list of columns with a cursor: current divides the moves on the board from
 * those still to replay. The steps move the cursor only once the grid has accepted the change, so
 * a refused step leaves the two in agreement.
 */
#include "frontend/board/move_list.h"

namespace brantic::core {

void record_move(MoveList& record, int column) {
  if (record.current < 0 || record.current >= CELLS) return;
  record.moves[record.current] = column;
  ++record.current;
  // After 10 moves stepped back to 6, a new move makes both 7, and the old eighth to tenth can no
  // longer be replayed.
  record.count = record.current;
}

void clear_record(MoveList& record) {
  record.moves.fill(NO_RECORDED_MOVE);
  record.current = 0;
  record.count = 0;
}

bool step_forward(MoveList& record, BoardGrid& grid, int colour) {
  if (record.current < 0 || record.current >= record.count || record.current >= CELLS) {
    return false;
  }
  if (!place_stone(grid, record.moves[record.current], colour)) return false;
  ++record.current;
  return true;
}

bool step_back(MoveList& record, BoardGrid& grid) {
  if (record.current < 1 || record.current > CELLS) return false;
  if (!remove_stone(grid, record.moves[record.current - 1])) return false;
  --record.current;
  return true;
}

int recorded_length(const MoveList& record) {
  for (int i = 0; i < CELLS; ++i) {
    if (record.moves[i] == NO_RECORDED_MOVE) return i;
  }
  return CELLS;
}

}  // namespace brantic::core
