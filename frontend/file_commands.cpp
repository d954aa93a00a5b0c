/*
 * Moves game records between files and the state, ending early when no path is chosen or the file
 * step fails. Both ways of loading cancel the engine's turn before resetting the board; saving
 * touches neither.
 */
#include "frontend/file_commands.h"

#include "frontend/board_actions.h"
#include "frontend/engine_turn.h"
#include "frontend/game_file.h"

namespace brantic {

void load_game_command(GameState& state, Platform& platform) {
  cancel_engine_turn(state, platform);
  reset_board(state, platform);
  // The board is already reset here, so closing the dialog leaves a fresh board.
  const std::optional<std::string> path = platform.open_file_dialog();
  if (!path) return;
  if (!load_game_file(*path, state.record)) return;
  status_publish(state.status, "Game loaded, use the arrow keys to move through it.");
}

void save_game_command(GameState& state, Platform& platform) {
  const std::optional<std::string> path = platform.save_file_dialog();
  if (!path) return;
  if (!save_game_file(*path, state.record)) return;
  status_publish(state.status, "Game saved!");
}

void load_dropped_file(GameState& state, Platform& platform, const std::string& path) {
  cancel_engine_turn(state, platform);
  reset_board(state, platform);
  // Unlike the menu's load, a drop publishes no line of its own here.
  load_game_file(path, state.record);
}

}  // namespace brantic
