// Games written as move strings, as the command-line program, the benchmarks and the tests take
// them: columns as digits 1 to 7 from the empty board, yellow first.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/bitboard.h"

namespace brantic {

struct MoveGrid {
  // The cells the engine is handed: column-major, ROWS * column + row; +1 yellow, -1 red.
  std::array<int, COLUMNS * ROWS> grid{};
  std::array<int, COLUMNS> heights{};
  int stones = 0;
  int colour = 1;  // the side to move
};

// Drops a stone of the side to move into column 0..6 and hands the move over; false, with
// nothing changed, for a column out of range or full.
bool drop_move(MoveGrid& board, int column);

// The grid after the moves. It stops before the first character that is no digit 1 to 7 or
// names a full column; the number of moves played goes to played when given.
MoveGrid grid_from_moves(std::string_view moves, std::size_t* played = nullptr);

// What keeps a move string from being a game.
enum class MoveFault {
  none,
  bad_character,  // a character that is no digit 1 to 7
  full_column,    // a move into a full column (also any move after a full board)
  after_four,     // a move after the one that completed four in a line
};

struct MovesRead {
  MoveGrid board;  // after the moves read, up to the fault
  MoveFault fault = MoveFault::none;
  std::size_t place = 0;    // the faulty character's place, counted from 1
  std::size_t four_at = 0;  // the move that completed four in a line, counted from 1; 0 for none
};

// Reads a game from the empty board, the one check of a move string every reader shares: every
// character is a digit 1 to 7 (all are looked at before any move is made), then each move goes
// into a column with room and none follows a four in a line. A game that ends with its four is
// read whole; four_at tells where it ended.
MovesRead read_moves(std::string_view moves);

}  // namespace brantic
