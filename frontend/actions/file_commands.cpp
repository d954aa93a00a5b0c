#include "frontend/actions/file_commands.h"

#include "frontend/actions/board_moves.h"
#include "frontend/actions/engine_turn.h"
#include "frontend/actions/modal_calls.h"
#include "frontend/files/box_lines.h"
#include "frontend/files/game_file.h"

namespace brantic::core {

namespace {

std::string save_failure_message(const std::string& path, ReplaceResult result) {
  return "Brantic could not save the game to\n" + in_box_lines(path) + "\n" +
         replace_failure_reason(result);
}

}  // namespace

bool load_game(GameState& state, Platform& platform, const std::string& path) {
  // A file dropped under an earlier box came before this one.
  state.held_drop.reset();
  // Read into a copy, so that a refused file leaves the record as it was.
  MoveList record = state.record;
  const GameLoad load = load_game_file(path, record);
  if (!load.loaded) {
    modal_message_box(
        state, platform,
        "Brantic could not load the game from\n" + in_box_lines(path) + "\n" + load.reason,
        "Error !");
    return false;
  }
  // A loaded game replays from its first move, so yellow is to move as after New Game.
  cancel_engine_turn(state, platform);
  start_from_empty_board(state, platform);
  state.record = record;
  // However the file came, the player is told that the game is there to be stepped through.
  status_publish(state.status, GAME_LOADED_STATUS);
  return true;
}

void load_held_drop(GameState& state, Platform& platform) {
  if (!state.held_drop) return;
  const std::string path = *state.held_drop;  // load_game lets go of the held one
  load_game(state, platform, path);
}

void load_game_command(GameState& state, Platform& platform) {
  const std::optional<std::string> path = modal_open_file_dialog(state, platform);
  if (path) load_game(state, platform, *path);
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

}  // namespace brantic::core
