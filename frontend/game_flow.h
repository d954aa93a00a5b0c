// The commands, the human's clicks and the engine's turns. Every function runs on the window
// thread; the engine's search alone runs on the worker thread.
#pragma once

#include "frontend/game_state.h"
#include "frontend/platform.h"

namespace brantic {

// Carries out one command (low 16 bits of the command message), then invalidates with erasing;
// refused while a dialog or message box is up.
void handle_command(GameState& state, Platform& platform, int command);

// A left-button press at client x; board_width is the client width from the last resize.
// Refused while a dialog or message box is up, and at four in a line or a full board.
void handle_click(GameState& state, Platform& platform, int x, int board_width);

// The engine's column for the given turn, as posted by the worker; stale turns are ignored.
// One that arrives while a dialog or message box is up is applied once the last one closes.
void apply_engine_move(GameState& state, Platform& platform, int column, int turn);

}  // namespace brantic
