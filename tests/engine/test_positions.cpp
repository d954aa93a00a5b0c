/*
 * Turns move strings, random play and an oracle file into data the engine tests can check against.
 * Both position builders start from the empty board with yellow to move and place each stone
 * through make_move. Random play draws on the caller's generator, so the caller's seed decides the
 * run.
 */
#include "test_positions.h"

#include <fstream>
#include <sstream>

#include "engine/move_string.h"

namespace brantic::testing {

std::optional<Position> position_from_moves(const std::string& moves) {
  Position pos{0, 0, YELLOW};
  for (const char ch : moves) {
    if (ch < '1' || ch > '7') return std::nullopt;
    const Bitboard square = playable_squares(pos) & COLUMN_MASK[ch - '1'];
    if (!square) return std::nullopt;
    make_move(pos, square);
  }
  return pos;
}

Bitboard random_move(const Position& pos, std::mt19937& rng) {
  const Bitboard playable = playable_squares(pos);
  std::vector<Bitboard> moves;
  for (int c = 0; c < COLUMNS; ++c)
    if (playable & COLUMN_MASK[c]) moves.push_back(playable & COLUMN_MASK[c]);
  // The upper limit is size() - 1, which would wrap to a huge index if no column were playable.
  return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
}

bool has_four(Bitboard stones) {
  for (const int step : {1, 7, 8, 9}) {
    // Stones at bits 0, 8, 16 and 24 with step 8 leave pairs at 0, 8 and 16; shifting those by 16
    // meets bit 0 again. Three stones leave only 0 and 8, and nothing meets.
    const Bitboard pairs = stones & (stones >> step);
    if (pairs & (pairs >> (2 * step))) return true;
  }
  return false;
}

Position random_position(int stones, std::mt19937& rng) {
  for (;;) {
    Position pos{0, 0, YELLOW};
    bool finished = false;
    for (int i = 0; i < stones && !finished; ++i) {
      make_move(pos, random_move(pos, rng));
      finished = has_four(pos.yellow) || has_four(pos.red);
    }
    if (!finished) return pos;
  }
}

std::vector<OracleEntry> read_oracle(const std::string& file_name) {
  std::vector<OracleEntry> entries;
  std::ifstream in(file_name);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    OracleEntry entry;
    fields >> entry.moves;
    for (int& score : entry.scores) fields >> score;
    // A line with fewer than seven readable scores is dropped without a message, and a file that
    // cannot be opened gives an empty list.
    if (fields) entries.push_back(entry);
  }
  return entries;
}

std::array<int, 42> grid_from_moves(const std::string& moves, int* colour_to_move) {
  // The brantic:: prefix is needed: the bare name would find this function first and call itself.
  const MoveGrid board = brantic::grid_from_moves(moves);
  if (colour_to_move) *colour_to_move = board.colour;
  return board.grid;
}

}  // namespace brantic::testing
