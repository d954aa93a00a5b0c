/*
 * Checks the move record and the grid as a pair: stepping forward places the next recorded move,
 * stepping back removes the last one. The field current says how many moves are on the board and
 * count how many can be replayed, so current moves between 0 and count. Records are cleared before
 * they are filled, because the recorded length is found by looking for the first -1.
 */
#include "frontend/board/move_list.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace brantic::core {
namespace {

// Writes the entries without playing them, so current stays 0 and the grid is still empty. The -1
// left by clear_record after the last entry ends the count: {3, 4} gives 2.
MoveList record_of(const std::vector<int>& entries) {
  MoveList record;
  clear_record(record);
  for (std::size_t i = 0; i < entries.size(); ++i) record.moves[i] = entries[i];
  record.count = recorded_length(record);
  return record;
}

TEST(MoveList, StepsDoNothingAtTheEnds) {
  MoveList record = record_of({3, 4});
  BoardGrid grid;
  EXPECT_FALSE(step_back(record, grid));
  EXPECT_TRUE(step_forward(record, grid, 1));
  EXPECT_TRUE(step_forward(record, grid, -1));
  EXPECT_FALSE(step_forward(record, grid, 1));
  EXPECT_EQ(record.current, 2);
  EXPECT_EQ(grid.cells[3 * ROWS], 1);
  EXPECT_EQ(grid.cells[4 * ROWS], -1);
  EXPECT_TRUE(step_back(record, grid));
  EXPECT_TRUE(step_back(record, grid));
  EXPECT_FALSE(step_back(record, grid));
  EXPECT_EQ(grid.cells, BoardGrid{}.cells);
  EXPECT_EQ(record.count, 2);
}

TEST(MoveList, NewMoveAfterTakeBackCutsTheRecordButKeepsOldEntries) {
  MoveList record;
  clear_record(record);
  for (int column : {1, 2, 3}) record_move(record, column);
  BoardGrid grid;
  // record_move does not touch a grid, so the stones are placed here to give step_back something
  // to remove. One colour is enough, as only the columns matter.
  for (int i = 0; i < 3; ++i) place_stone(grid, record.moves[i], 1);
  step_back(record, grid);
  step_back(record, grid);
  // After two steps back current is 1, so the 6 replaces the 2 at index 1 and the count drops to
  // 2. The 3 at index 2 stays in the array, beyond the count.
  record_move(record, 6);
  EXPECT_EQ(record.current, 2);
  EXPECT_EQ(record.count, 2);
  EXPECT_EQ(record.moves[1], 6);
  EXPECT_EQ(record.moves[2], 3);
}

TEST(MoveList, FullRecordIgnoresFurtherMoves) {
  MoveList record;
  clear_record(record);
  // The last three calls come when the record is full and must not write past its end.
  for (int i = 0; i < CELLS + 3; ++i) record_move(record, i % COLUMNS);
  EXPECT_EQ(record.current, CELLS);
  EXPECT_EQ(record.count, CELLS);
}

struct BadRecord {
  const char* name;
  std::vector<int> entries;
  int playable;  // how many leading entries Forward places before it stops
};

class BadRecordReplay : public testing::TestWithParam<BadRecord> {};

// Loaded records may hold anything: Forward stops at the first entry it cannot play, so that
// every stone on the board is a recorded move and Back stays exact.
TEST_P(BadRecordReplay, ForwardStopsAtTheFirstUnplayableEntry) {
  MoveList record;
  clear_record(record);
  for (std::size_t i = 0; i < GetParam().entries.size(); ++i) {
    record.moves[i] = GetParam().entries[i];
  }
  // Claims a full record, so the count cannot be what stops the replay; the check of the entry
  // itself has to.
  record.count = CELLS;
  BoardGrid grid;
  int colour = 1;
  while (step_forward(record, grid, colour)) colour = -colour;
  EXPECT_EQ(record.current, GetParam().playable);
  int stones = 0;
  for (int cell : grid.cells) stones += cell != 0;
  EXPECT_EQ(stones, GetParam().playable);
  while (step_back(record, grid)) {
  }
  EXPECT_EQ(record.current, 0);
  EXPECT_EQ(grid.cells, BoardGrid{}.cells);
  EXPECT_EQ(grid.heights, BoardGrid{}.heights);
}

// In the last case column 0 is a valid number but full after six stones. The replay stops there
// and never reaches the 1 behind it.
INSTANTIATE_TEST_SUITE_P(
    Entries, BadRecordReplay,
    testing::Values(BadRecord{"column_seven", {3, 7, 2}, 1}, BadRecord{"negative", {-5, 1}, 0},
                    BadRecord{"minus_one", {2, -1, 3}, 1}, BadRecord{"huge", {INT_MAX}, 0},
                    BadRecord{"smallest", {INT_MIN}, 0},
                    BadRecord{"seventh_stone_in_a_column", {0, 0, 0, 0, 0, 0, 0, 1}, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveList, RecordedLengthIsTheFirstMinusOne) {
  EXPECT_EQ(recorded_length(record_of({})), 0);
  EXPECT_EQ(recorded_length(record_of({3, 3, 4})), 3);
  MoveList full;
  // Without any -1 the search for the end must stop at the size of the array.
  full.moves.fill(2);
  EXPECT_EQ(recorded_length(full), CELLS);
}

}  // namespace
}  // namespace brantic::core
