// The values kept in "vx.ini", in file order, and how the file gave them.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace brantic::core {

// A value as read from "vx.ini": the number and the text it was read from.
struct ReadValue {
  int value = 0;
  std::string text;
};

// A value the program cannot hold (beyond int) is written back in its own text as long as it is
// not changed.
struct Settings {
  int Level = 1;
  int spare_option = 1;
  int Evaluation = 0;
  int show_analysis = 0;     // Show Analysis: 0 off, else on
  int review_game = 0;       // Review Game: 0 off, else on
  int perfect_opponent = 0;  // Perfect Opponent: 0 off, else on
  std::array<std::optional<ReadValue>, 6> read{};
};

}  // namespace brantic::core
