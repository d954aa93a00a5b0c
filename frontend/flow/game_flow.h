// The commands, the human's clicks and the engine's results, as the window hands them over.
// Every function runs on the window thread; the engine's search alone runs on the worker thread.
// Each ends with what a dialog or box it opened held back.
#pragma once

#include "frontend/actions/engine_turn.h"
#include "frontend/flow/game_state.h"
#include "frontend/window/platform.h"

namespace brantic::core {

// Carries out one command, then invalidates with erasing; refused while a dialog or message box
// is up. Any id that is not a command has no effect of its own.
void handle_command(GameState& state, Platform& platform, int command);

// A left-button press at client x; board_width is the client width from the last resize.
// Refused while a dialog or message box is up, and at four in a line or a full board.
void handle_click(GameState& state, Platform& platform, int x, int board_width);

// A row of the review panel chosen (a click on its bar or row, or a key in its list): the board
// steps to the position after that many moves of the record, exactly as Back and Forward would
// (the record is kept, and Forward goes on from there). Right after a game has ended, the game
// just finished comes back into the record for it. Refused while a dialog or message box is up.
void handle_review_step(GameState& state, Platform& platform, int moves);

// The engine's column for the given turn, as posted by the worker (see apply_engine_move).
void handle_engine_result(GameState& state, Platform& platform, int column, int turn);

// Once the last dialog or box has closed: plays the engine replies held meanwhile in the order
// they came, and posts the load of a file dropped meanwhile (so that it comes after the handler
// that opened the box, as an end-of-game box empties the board once it closes).
void apply_held_input(GameState& state, Platform& platform);

}  // namespace brantic::core
