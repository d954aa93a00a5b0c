// A started game in its own directory, against the fake platform.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "frontend/command_ids.h"
#include "frontend/game_flow.h"
#include "frontend/window_steps.h"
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

}  // namespace brantic::core
