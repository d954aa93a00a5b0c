/*
 * Plays column digits onto an empty grid, alternating colours, until drop_move refuses one.
 */
#include "engine/move_string.h"

namespace brantic {

bool drop_move(MoveGrid& board, int column) {
  if (column < 0 || column >= COLUMNS || board.heights[column] == ROWS) return false;
  // Cells are numbered 6 * column + height: the second stone in column 3 goes to cell 19.
  board.grid[ROWS * column + board.heights[column]++] = board.colour;
  ++board.stones;
  board.colour = -board.colour;
  return true;
}

MoveGrid grid_from_moves(std::string_view moves, std::size_t* played) {
  MoveGrid board;
  std::size_t count = 0;
  while (count < moves.size() && drop_move(board, moves[count] - '1')) ++count;
  if (played) *played = count;
  return board;
}

}  // namespace brantic
