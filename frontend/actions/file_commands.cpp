#include "frontend/actions/file_commands.h"

#include "frontend/actions/board_actions.h"
#include "frontend/actions/engine_turn.h"
#include "frontend/actions/modal_calls.h"
#include "frontend/files/game_file.h"

namespace brantic::core {

namespace {

// A loaded game replays from its first move, so yellow is to move as after New Game.
void empty_for_load(GameState& state, Platform& platform) {
  cancel_engine_turn(state, platform);
  reset_board(state, platform);
  state.engine_colour = -1;
  state.human_colour = 1;
}

std::string save_failure_message(const std::string& path, ReplaceResult result) {
  std::string message = "Brantic could not save the game to\n" + path;
  if (result == ReplaceResult::read_only) message += "\nThe file is read-only.";
  return message;
}

}  // namespace

void load_game_command(GameState& state, Platform& platform) {
  empty_for_load(state, platform);
  const std::optional<std::string> path = modal_open_file_dialog(state, platform);
  if (!path) return;
  // The dialog has no owner, so the window lived on under it: start from an empty game again.
  empty_for_load(state, platform);
  if (!load_game_file(*path, state.record)) return;
  status_publish(state.status, "Game loaded, use the arrow keys to move through it.");
}

void save_game_command(GameState& state, Platform& platform) {
  // Saved as it was when Save was chosen, whatever reaches the window while the dialog is up.
  const MoveList record = state.record;
  const std::optional<std::string> path = modal_save_file_dialog(state, platform);
  if (!path) return;
  const ReplaceResult result = save_game_file(*path, record);
  if (result == ReplaceResult::replaced) {
    status_publish(state.status, "Game saved!");
    return;
  }
  // No earlier "Game saved!" may stay on the status bar after a failed save.
  status_publish(state.status, "");
  modal_message_box(state, platform, save_failure_message(*path, result), "Error !");
}

void load_dropped_file(GameState& state, Platform& platform, const std::string& path) {
  empty_for_load(state, platform);
  load_game_file(path, state.record);
}

}  // namespace brantic::core
