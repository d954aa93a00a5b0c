// Load Game, Save Game and a dropped game file.
#pragma once

#include <string>

#include "frontend/game_state.h"
#include "frontend/platform.h"

namespace brantic::core {

// Empties the board, then reads the record from the file chosen in the Open dialog.
void load_game_command(GameState& state, Platform& platform);

// Writes the record's 42 entries to the file chosen in the Save dialog; a failure is reported
// in a message box.
void save_game_command(GameState& state, Platform& platform);

// Empties the board, then reads the record from the dropped file; no status text.
void load_dropped_file(GameState& state, Platform& platform, const std::string& path);

}  // namespace brantic::core
