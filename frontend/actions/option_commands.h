// The Options commands: levels, evaluations, two players, Randomize, Perfect Opponent and the
// spare option.
#pragma once

#include "frontend/flow/game_state.h"
#include "frontend/window/platform.h"

namespace brantic::core {

// Level 0..6: its time limit and mode flags, and its check mark alone among the levels.
void select_level(GameState& state, Platform& platform, int level);

// Evaluation 0..2 and its check mark alone among the evaluations.
void select_evaluation(GameState& state, Platform& platform, int evaluation);

// Two-player mode on or off, with its check mark and toolbar image.
void toggle_two_players(GameState& state, Platform& platform);

// Randomize on or off with its check mark; it flips the spare option too.
void toggle_randomize(GameState& state, Platform& platform);

void toggle_spare_option(GameState& state);

// Two players and Randomize as a kept game had them; Randomize's flip of the spare option is
// already in "vx.ini", so it is set here without flipping again.
void restore_options(GameState& state, Platform& platform, bool two_players, bool randomize);

// Perfect Opponent on or off with its check mark: the engine's moves then come from the book and
// the solver.
void toggle_perfect_opponent(GameState& state, Platform& platform);

// Whether the engine's next turn plays perfectly: Perfect Opponent is on and the level is one
// that moves (not Game Theoretic Values).
bool perfect_opponent_plays(const GameState& state);

}  // namespace brantic::core
