// A started game in its own directory, against the fake platform.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontend/flow/game_flow.h"
#include "frontend/flow/window_steps.h"
#include "frontend/window/command_ids.h"
#include "tests/frontend/fake_platform.h"
#include "tests/frontend/temp_directory.h"

namespace brantic::core {

class GameFlowTest : public testing::Test {
 protected:
  void TearDown() override { stop_engine(state, platform); }

  // Window creation and the commands it posts.
  void start() {
    window_created(state, platform);
    settle(state, platform);
  }

  // The window's close button: the settings are written, then the window is destroyed.
  void close_window() {
    ASSERT_TRUE(window_closing(state, platform));
    window_destroyed(state, platform);
  }

  void command(int id) {
    handle_command(state, platform, id);
    settle(state, platform);
  }

  void clicks(const std::vector<int>& columns) {
    for (int column : columns) click_column(state, platform, column);
  }

  int stones() const {
    int count = 0;
    for (int cell : state.grid.cells) count += cell != 0;
    return count;
  }

  int cell(int column, int row) const { return state.grid.cells[column * ROWS + row]; }

  // Declared in this order so that the worker is joined before the state goes away.
  TempDirectory directory;
  GameState state;
  FakePlatform platform;
};

// The whole content of a file, as bytes.
inline std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How many of the commands' menu items carry a check mark.
inline int checked_count(const FakePlatform& platform, const auto& commands) {
  int count = 0;
  for (int command : commands) {
    auto mark = platform.checks.find(command);
    count += mark != platform.checks.end() && mark->second;
  }
  return count;
}

}  // namespace brantic::core
