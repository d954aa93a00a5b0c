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

namespace {

// Whether the stone at column, row completes four in a line of its colour.
bool makes_four(const MoveGrid& board, int column, int row) {
  const int colour = board.grid[ROWS * column + row];
  static constexpr int directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  for (const auto& d : directions) {
    int count = 1;
    for (int sign = -1; sign <= 1; sign += 2) {
      int c = column + sign * d[0];
      int r = row + sign * d[1];
      while (c >= 0 && c < COLUMNS && r >= 0 && r < ROWS && board.grid[ROWS * c + r] == colour) {
        ++count;
        c += sign * d[0];
        r += sign * d[1];
      }
    }
    if (count >= 4) return true;
  }
  return false;
}

}  // namespace

MoveGrid grid_from_moves(std::string_view moves, std::size_t* played) {
  MoveGrid board;
  std::size_t count = 0;
  while (count < moves.size() && drop_move(board, moves[count] - '1')) ++count;
  if (played) *played = count;
  return board;
}

MovesRead read_moves(std::string_view moves) {
  MovesRead read;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (moves[i] < '1' || moves[i] > '7') {
      read.fault = MoveFault::bad_character;
      read.place = i + 1;
      return read;
    }
  }
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const int column = moves[i] - '1';
    const MoveFault fault = read.four_at                     ? MoveFault::after_four
                            : !drop_move(read.board, column) ? MoveFault::full_column
                                                             : MoveFault::none;
    if (fault != MoveFault::none) {
      read.fault = fault;
      read.place = i + 1;
      return read;
    }
    if (makes_four(read.board, column, read.board.heights[column] - 1)) read.four_at = i + 1;
  }
  return read;
}

}  // namespace brantic
