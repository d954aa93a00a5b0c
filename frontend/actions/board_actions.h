// Board steps shared by the clicks, the commands and the engine's turn, with their redraws.
#pragma once

#include <string>

#include "frontend/game_state.h"
#include "frontend/platform.h"

namespace brantic::core {

// Hands the move to the other side: both colours change together.
void negate_colours(GameState& state);

// Draws the board into the back buffer and invalidates without erasing.
void redraw(GameState& state, Platform& platform);

// drop_stone with the redraw and an erasing invalidation when a stone went in.
int drop_and_draw(GameState& state, Platform& platform, int column, int colour);

// Empties the board, sets current to 0, clears thinking, redraws and blanks the status bar;
// count, moves and the colours stay.
void reset_board(GameState& state, Platform& platform);

// The start of New Game and of a loaded game, once the caller has cancelled the engine's turn:
// an empty board with yellow to move, and a blank status line; the record is the caller's to
// set.
void start_from_empty_board(GameState& state, Platform& platform);

// The end of a game: the message, then an empty board, an empty record position (moves stay)
// and the colours of a new game.
void end_game(GameState& state, Platform& platform, const std::string& text,
              const std::string& title);

}  // namespace brantic::core
