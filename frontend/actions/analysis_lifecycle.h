// The analysis as a view of the board: while Show Analysis is on and a human is to move (also
// while the Game Theoretic Values level searches, which plays no move), the analysis worker gives
// every column of the shown position its exact value, from the opening book or the solver, and
// the strip above the board shows the marks as the values come in. While Review Game is on, the
// same worker judges every move of the game the record holds, in the same run, and the review
// panel is given the review as it fills in; the review does not run while the engine thinks.
// Every function runs on the window thread.
#pragma once

#include "frontend/flow/game_state.h"
#include "frontend/window/platform.h"

namespace brantic::core {

bool analysis_option_on(const Settings& settings);
bool review_option_on(const Settings& settings);

// The engine is searching at the Game Theoretic Values level: the marks go on beside it.
bool values_search_running(const GameState& state);

// Starts a run for what is wanted and not current: the marks of the shown position when Show
// Analysis is on, the engine is not thinking (or runs a values search) and the game there goes
// on; the review of the record's game when Review Game is on and the engine is not thinking.
// Stops the run when neither is wanted, and waits for it when the engine's own search starts.
// Gives the panel the review of the record as it now stands. The first run of the program names
// a refused opening book on the status line. The one place where the analysis is started, kept
// or stopped: called once each event's handler is done, before a dialog or box runs the
// window's loop, and as an engine turn starts.
void update_analysis(GameState& state, Platform& platform);

// Tells the run to stop and lets none of its results in, touching no window: for the end.
void abort_analysis(GameState& state);

// From the shell's timer: shows the current run's values so far, on the strip and the panel.
void relay_column_marks(GameState& state, Platform& platform);

// Show Analysis: the option, its check mark and the strip.
void toggle_show_analysis(GameState& state, Platform& platform);

// Review Game: the option, its check mark and the panel.
void toggle_review_game(GameState& state, Platform& platform);

// At start, after the settings are read: the stored option's check mark and strip.
void show_stored_analysis_option(GameState& state, Platform& platform);

// The opening book's refusal note (book_note.h), the book checked at the first call.
const std::string& book_note(GameState& state);

// At start, after the settings are read: the stored option's check mark and panel.
void show_stored_review_option(GameState& state, Platform& platform);

}  // namespace brantic::core
