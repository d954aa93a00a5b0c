// The one reader of move strings: what it reads, and where and why it stops.
#include "engine/move_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brantic {
namespace {

TEST(ReadMoves, ReadsAGameOrNamesItsFirstFault) {
  struct Case {
    std::string moves;
    MoveFault fault;
    std::size_t place;
    std::size_t four_at;
    int stones;
  };
  // A drawn game: the board is full after its last move.
  const std::string full_board = "225344533673453576212645522737771141641166";
  const std::vector<Case> cases = {
      {"", MoveFault::none, 0, 0, 0},
      {"4453", MoveFault::none, 0, 0, 4},
      {"1212121", MoveFault::none, 0, 7, 7},  // ends with its four
      {"12121212", MoveFault::after_four, 8, 7, 7},
      {"1111111", MoveFault::full_column, 7, 0, 6},
      {"44x8", MoveFault::bad_character, 3, 0, 0},
      // Every character is looked at before any move: the full column comes later.
      {"11111118", MoveFault::bad_character, 8, 0, 0},
      {"0", MoveFault::bad_character, 1, 0, 0},
      {full_board, MoveFault::none, 0, 0, 42},
      {full_board + "4", MoveFault::full_column, 43, 0, 42},
  };
  for (const Case& c : cases) {
    const MovesRead read = read_moves(c.moves);
    EXPECT_EQ(read.fault, c.fault) << c.moves;
    EXPECT_EQ(read.place, c.place) << c.moves;
    EXPECT_EQ(read.four_at, c.four_at) << c.moves;
    EXPECT_EQ(read.board.stones, c.stones) << c.moves;
  }
}

TEST(ReadMoves, TheBoardIsTheGameReadYellowFirst) {
  const MovesRead read = read_moves("4453");
  EXPECT_EQ(read.board.grid[ROWS * 3], 1);
  EXPECT_EQ(read.board.grid[ROWS * 3 + 1], -1);
  EXPECT_EQ(read.board.grid[ROWS * 4], 1);
  EXPECT_EQ(read.board.grid[ROWS * 2], -1);
  EXPECT_EQ(read.board.colour, 1);
  EXPECT_EQ(read.board.heights[3], 2);
}

}  // namespace
}  // namespace brantic
