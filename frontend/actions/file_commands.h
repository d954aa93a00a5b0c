// Load Game, Save Game and a dropped game file.
#pragma once

#include <string>

#include "frontend/flow/game_state.h"
#include "frontend/window/platform.h"

namespace brantic::core {

// The status line once a game is loaded.
constexpr const char* GAME_LOADED_STATUS = "Game loaded, use the arrow keys to move through it.";

// Loads the file chosen in the Open dialog (see load_game); a cancelled dialog changes nothing.
void load_game_command(GameState& state, Platform& platform);

// Writes the record's 42 entries to the file chosen in the Save dialog; a failure is reported
// in a message box.
void save_game_command(GameState& state, Platform& platform);

// A game file replaces the game: the search stops, the board empties and the record is the
// file's, with yellow to move. A file that is not a game, or cannot be read, is refused in a
// message box naming it, and the game stays exactly as it was. True when loaded; the status
// line then says how to step through the game.
bool load_game(GameState& state, Platform& platform, const std::string& path);

// Loads the file held while a dialog or box was up, if there still is one.
void load_held_drop(GameState& state, Platform& platform);

}  // namespace brantic::core
