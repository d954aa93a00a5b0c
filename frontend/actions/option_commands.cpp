#include "frontend/actions/option_commands.h"

#include "frontend/actions/level_table.h"
#include "frontend/window/command_ids.h"

namespace brantic::core {

// The level indexes both tables unchecked, so it must be 0 to 6. Level 2 gives 30 tenths, which
// make_request turns into 3.0 seconds.
void select_level(GameState& state, Platform& platform, int level) {
  state.settings.Level = level;
  state.time_limit = level_times[level];
  state.game_theoretic_values = level == GAME_THEORETIC_VALUES_LEVEL;
  state.search_win = level == SEARCH_WIN_LEVEL;
  for (int command : LEVEL_COMMANDS) platform.check_menu_item(command, false);
  platform.check_menu_item(LEVEL_COMMANDS[level], true);
}

void select_evaluation(GameState& state, Platform& platform, int evaluation) {
  state.settings.Evaluation = evaluation;
  for (int e = 0; e < EVALUATION_COUNT; ++e) {
    platform.check_menu_item(EVALUATION_COMMANDS[e], e == evaluation);
  }
}

void toggle_two_players(GameState& state, Platform& platform) {
  state.two_players = !state.two_players;
  platform.check_menu_item(CMD_TWO_PLAYERS, state.two_players);
  platform.set_toolbar_image(
      CMD_TWO_PLAYERS, state.two_players ? ToolbarImage::two_players : ToolbarImage::one_player);
  platform.invalidate(false);
}

void toggle_randomize(GameState& state, Platform& platform) {
  state.randomize = !state.randomize;
  platform.check_menu_item(CMD_RANDOMIZE, state.randomize);
  // Flipped, not set equal to randomize: if the two differ beforehand, they still differ
  // afterwards.
  toggle_spare_option(state);
}

void toggle_spare_option(GameState& state) {
  state.settings.spare_option = !state.settings.spare_option;
}

void toggle_perfect_opponent(GameState& state, Platform& platform) {
  state.settings.perfect_opponent = !state.settings.perfect_opponent;
  platform.check_menu_item(CMD_PERFECT_OPPONENT, state.settings.perfect_opponent != 0);
}

bool perfect_opponent_plays(const GameState& state) {
  return state.settings.perfect_opponent != 0 && !state.game_theoretic_values;
}

void restore_options(GameState& state, Platform& platform, bool two_players, bool randomize) {
  if ((state.two_players != 0) != two_players) toggle_two_players(state, platform);
  state.randomize = randomize;
  platform.check_menu_item(CMD_RANDOMIZE, randomize);
}

}  // namespace brantic::core
