// Positions for the engine tests: built from move strings or played at random.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/position.h"

namespace brantic::testing {

// Moves as digits 1..7 from the empty board, yellow first; nothing when a move is illegal.
std::optional<Position> position_from_moves(const std::string& moves);

// The same moves as the 42 cells the engine is handed (column-major, +1 yellow); the side to
// move goes to colour_to_move when given.
std::array<int, 42> grid_from_moves(const std::string& moves, int* colour_to_move = nullptr);

// Plays a random legal move; the position must have a playable square.
Bitboard random_move(const Position& pos, std::mt19937& rng);

// True when the stones of either colour hold four in a line.
bool has_four(Bitboard stones);

// A random legal position of the given number of stones in which no line of four is complete.
Position random_position(int stones, std::mt19937& rng);

struct OracleEntry {
  std::string moves;
  int scores[7];  // for the side to move; -1000 marks a full column
};

std::vector<OracleEntry> read_oracle(const std::string& file_name);

}  // namespace brantic::testing
