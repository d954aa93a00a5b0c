// The record of the current game: the columns played, how many are on the board, how many
// can be stepped through.
#pragma once

#include <array>

#include "frontend/board/board_grid.h"

namespace brantic::core {

constexpr int NO_RECORDED_MOVE = -1;

struct MoveList {
  std::array<int, CELLS> moves{};
  int current = 0;  // moves[0 .. current-1] are on the board
  int count = 0;    // moves that Forward can replay
};

// Appends a move at current and cuts the record there; ignored on a full record.
void record_move(MoveList& record, int column);

// Every entry -1, nothing on the board, nothing to replay.
void clear_record(MoveList& record);

// Replays moves[current] with this colour. An entry that cannot be played (outside 0..6 or a
// full column, possible in a loaded file) stops the replay there: false, nothing changed.
bool step_forward(MoveList& record, BoardGrid& grid, int colour);

// Takes the last replayed move off the board; false when there is none.
bool step_back(MoveList& record, BoardGrid& grid);

// Index of the first -1 among the 42 entries, or 42: the count of a loaded record.
int recorded_length(const MoveList& record);

}  // namespace brantic::core
