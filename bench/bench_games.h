// The positions and games the solver's benchmarks measure: the repository's oracle sets and
// random legal games.
#pragma once

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/solver/solver_position.h"

namespace brantic::bench {

// The move strings of the oracle sets in folder, in file order.
inline std::vector<std::string> oracle_move_strings(const std::string& folder) {
  std::vector<std::string> moves;
  for (const char* name : {"solved-positions.txt", "solved-quiet-positions.txt"}) {
    std::ifstream in(folder + "/" + name);
    std::string line;
    while (std::getline(in, line))
      if (!line.empty() && line[0] != '#') moves.push_back(line.substr(0, line.find(' ')));
  }
  return moves;
}

// Random legal moves, count of them. A game whose four comes early is drawn again; the last move
// may make four only when last_may_win.
inline std::string random_move_string(int count, std::mt19937& rng, bool last_may_win) {
  for (;;) {
    solver::SolverPosition p;
    std::string moves;
    bool over = false;
    while (static_cast<int>(moves.size()) < count && !over) {
      const int column = std::uniform_int_distribution<int>(0, 6)(rng);
      const solver::Squares move = solver::column_move(p, column);
      if (!move) continue;
      over = solver::wins_at_once(p, move);
      solver::play_square(p, move);
      moves += static_cast<char>('1' + column);
    }
    if (static_cast<int>(moves.size()) == count && (last_may_win || !over)) return moves;
  }
}

}  // namespace brantic::bench
