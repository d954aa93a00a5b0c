// What the engine benchmarks share: grids from move strings, and a folder of their own for the
// files the engine writes.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/move_finder.h"
#include "engine/move_string.h"

namespace brantic::bench {

// Columns as digits 1..7 from the empty board, yellow (+1) first; colour is the side to move.
inline std::array<int, 42> grid_from_moves(const std::string& moves, int& colour) {
  const MoveGrid board = brantic::grid_from_moves(moves);
  colour = board.colour;
  return board.grid;
}

// Moves into a folder under the temporary directory, which it returns, and keeps "\ndone" off
// the figures.
inline std::filesystem::path enter_bench_folder(const char* name) {
  const auto folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  done_output = nullptr;
  return folder;
}

}  // namespace brantic::bench
