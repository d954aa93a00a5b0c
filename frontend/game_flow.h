// The commands, the human's clicks and the engine's turns (apply_engine_move, from
// engine_turn.h). Every function runs on the window thread; the engine's search alone runs on
// the worker thread.
#pragma once

#include "frontend/actions/engine_turn.h"
#include "frontend/game_state.h"
#include "frontend/platform.h"

namespace brantic::core {

// Carries out one command, then invalidates with erasing; refused while a dialog or message box
// is up. Any id that is not a command has no effect of its own.
void handle_command(GameState& state, Platform& platform, int command);

// A left-button press at client x; board_width is the client width from the last resize.
// Refused while a dialog or message box is up, and at four in a line or a full board.
void handle_click(GameState& state, Platform& platform, int x, int board_width);

}  // namespace brantic::core
