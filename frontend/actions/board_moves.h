// Board steps shared by the clicks, the commands and the engine's turn, with their redraws.
#pragma once

#include <string>

#include "frontend/flow/game_state.h"
#include "frontend/window/platform.h"

namespace brantic::core {

// Every change of the side to move is made here, where a stone goes in or comes out.

// The record's next move replayed for the side to move, or its last one taken back; the move
// passes when a stone went in or came out. False, and nothing changed, when none did.
bool replay_next(GameState& state);
bool take_back(GameState& state);

// Draws the board into the back buffer and invalidates without erasing.
void redraw(GameState& state, Platform& platform);

// drop_stone for the side to move, with the redraw and an erasing invalidation when a stone went
// in; the move then passes to the other side.
int drop_and_draw(GameState& state, Platform& platform, int column);

// Empties the board, sets current to 0, clears thinking, redraws and blanks the status bar;
// count, moves and the side to move stay.
void reset_board(GameState& state, Platform& platform);

// The start of New Game and of a loaded game, once the caller has cancelled the engine's turn:
// an empty board with yellow to move, and a blank status line; the record is the caller's to
// set.
void start_from_empty_board(GameState& state, Platform& platform);

// The end of a game: the message, then an empty board, an empty record position (moves stay)
// and yellow to move.
void end_game(GameState& state, Platform& platform, const std::string& text,
              const std::string& title);

}  // namespace brantic::core
