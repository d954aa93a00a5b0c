// The front end's part of the main window's creation and destruction and of dropped files.
#pragma once

#include <string>

#include "frontend/game_state.h"
#include "frontend/platform.h"

namespace brantic::core {

// The main window has been created, with its menu and its drawing surfaces and before the board
// images are loaded: posts New Game, reads "vx.ini", posts and checks the stored level and
// evaluation.
void window_created(GameState& state, Platform& platform);

// The main window is going away, its drawing surfaces already gone: stops the engine, writes
// "vx.ini", ends the loop.
void window_closing(GameState& state, Platform& platform);

// A file was dropped on the window (the first one, when several were): empties the board and
// loads the record. Refused while a dialog or message box is up.
void file_dropped(GameState& state, Platform& platform, const std::string& path);

// Stops a running search and waits for its worker; the shell calls it once the loop has ended.
void stop_engine(GameState& state, Platform& platform);

}  // namespace brantic::core
