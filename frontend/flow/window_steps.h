// The front end's part of the main window's creation and destruction and of dropped files.
#pragma once

#include <string>

#include "frontend/flow/game_state.h"
#include "frontend/window/platform.h"

namespace brantic::core {

// The main window has been created, with its menu and its drawing surfaces and before the board
// images are loaded: posts New Game, reads "vx.ini", posts and checks the stored level and
// evaluation.
void window_created(GameState& state, Platform& platform);

// The window is asked to close, before it goes: stops the engine and writes "vx.ini"; a file
// that cannot be written is named in a message box while the window is still there. False,
// doing nothing, while a dialog or message box is up: the window must then stay.
bool window_closing(GameState& state, Platform& platform);

// The window is going away, its drawing surfaces already gone: stops the engine and ends the
// loop.
void window_destroyed(GameState& state, Platform& platform);

// A file was dropped on the window (the first one, when several were): loads it as a game (see
// load_game). While a dialog or message box is up, the file is held and loaded once the last one
// closes.
void file_dropped(GameState& state, Platform& platform, const std::string& path);

// Stops a running search and waits for its worker; the shell calls it once the loop has ended.
void stop_engine(GameState& state, Platform& platform);

}  // namespace brantic::core
