// The engine's turn: started by Play on the window thread, searched on a worker thread, and
// applied back on the window thread through apply_engine_move.
#pragma once

#include "frontend/flow/game_state.h"
#include "frontend/window/platform.h"

namespace brantic::core {

// Play: stops a running search (its move is still played), or starts a turn for the side to
// move; at four in a line or a full board it does nothing. If the worker cannot be started, the
// colours and thinking stay as they were.
void play(GameState& state, Platform& platform);

// Stops a running search, forgets its move and blanks its status line; the human is again the
// side to move.
void cancel_engine_turn(GameState& state, Platform& platform);

// The engine's column for the given turn, as posted by the worker; stale turns are ignored.
// One that arrives while a dialog or message box is up is applied once the last one closes.
void apply_engine_move(GameState& state, Platform& platform, int column, int turn);

}  // namespace brantic::core
