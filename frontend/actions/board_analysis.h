// The analysis as a view of the board: while Show Analysis is on and a human is to move (also
// while the Game Theoretic Values level searches, which plays no move), the analysis worker gives
// every column of the shown position its exact value, from the opening book or the solver, and
// the strip above the board shows the marks as the values come in. Every function runs on the
// window thread.
#pragma once

#include "frontend/game_state.h"
#include "frontend/platform.h"

namespace brantic::core {

bool analysis_option_on(const Settings& settings);

// The engine is searching at the Game Theoretic Values level: the marks go on beside it.
bool values_search_running(const GameState& state);

// Starts an analysis of the shown position when the option is on, the engine is not thinking
// (or runs a values search) and no current run is for that position; stops it when the option is
// off or the engine thinks of its move. The first run of the program names a refused opening
// book on the status line. Called once each event's handler is done.
void update_analysis(GameState& state, Platform& platform);

// Stops the run, lets none of its results in any more and clears the marks.
void stop_analysis(GameState& state, Platform& platform);

// Stops the run when the board no longer shows its position; called before each redraw.
void stop_analysis_if_moved(GameState& state, Platform& platform);

// Tells the run to stop and lets none of its results in, touching no window: for the end.
void abort_analysis(GameState& state);

// From the shell's timer: shows the current run's values so far.
void relay_column_marks(GameState& state, Platform& platform);

// Show Analysis: the option, its check mark and the strip.
void toggle_show_analysis(GameState& state, Platform& platform);

// At start, after the settings are read: the stored option's check mark and strip.
void show_stored_analysis_option(GameState& state, Platform& platform);

// The opening book's refusal note (book_note.h), the book checked at the first call.
const std::string& book_note(GameState& state);

}  // namespace brantic::core
