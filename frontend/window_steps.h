// The front end's part of the main window's creation and destruction and of dropped files.
#pragma once

#include <string>

#include "frontend/game_state.h"
#include "frontend/platform.h"

namespace brantic {

// WM_CREATE, after the drawing surfaces, the drop registration and the menu handle and before
// the bitmaps: posts New Game, reads "vx.ini", posts and checks the stored level and evaluation.
void on_create(GameState& state, Platform& platform);

// The window is closed, before it is destroyed: stops the engine and writes "vx.ini"; a file
// that cannot be written is named in a message box while the window is still there. False,
// doing nothing, while a dialog or message box is up: the window must then stay.
bool on_close(GameState& state, Platform& platform);

// WM_DESTROY, after the back buffer is deleted: stops the engine and ends the loop.
void on_destroy(GameState& state, Platform& platform);

// WM_DROPFILES with the path of the first dropped file: loads it as a game (see load_game).
// While a dialog or message box is up, the file is held and loaded once the last one closes.
void on_drop_file(GameState& state, Platform& platform, const std::string& path);

// Stops a running search and waits for its worker; the shell calls it once the loop has ended.
void stop_engine(GameState& state, Platform& platform);

}  // namespace brantic
