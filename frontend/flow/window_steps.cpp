#include "frontend/flow/window_steps.h"

#include "engine/data_folder.h"
#include "frontend/actions/analysis_lifecycle.h"
#include "frontend/actions/engine_turn.h"
#include "frontend/actions/file_commands.h"
#include "frontend/actions/level_table.h"
#include "frontend/actions/modal_calls.h"
#include "frontend/files/box_lines.h"
#include "frontend/files/settings_file.h"
#include "frontend/flow/game_flow.h"
#include "frontend/window/command_ids.h"

namespace brantic::core {

namespace {

// Posts and checks the stored level and evaluation; values out of range post and check nothing.
void reselect_settings(const Settings& settings, Platform& platform) {
  for (int level = 0; level < GAME_THEORETIC_VALUES_LEVEL; ++level) {
    platform.check_menu_item(LEVEL_COMMANDS[level], false);
  }
  if (settings.Level >= 0 && settings.Level < LEVEL_COUNT) {
    platform.post_command(LEVEL_COMMANDS[settings.Level]);
    platform.check_menu_item(LEVEL_COMMANDS[settings.Level], true);
  }
  for (int command : EVALUATION_COMMANDS) platform.check_menu_item(command, false);
  if (settings.Evaluation >= 0 && settings.Evaluation < EVALUATION_COUNT) {
    platform.post_command(EVALUATION_COMMANDS[settings.Evaluation]);
    platform.check_menu_item(EVALUATION_COMMANDS[settings.Evaluation], true);
  }
}

}  // namespace

void window_created(GameState& state, Platform& platform) {
  platform.post_command(CMD_NEW_GAME);
  state.settings.spare_option = 1;
  state.settings.Level = 1;
  load_settings(path_in_folder(state.folders.data, SETTINGS_FILE_NAME), state.settings);
  reselect_settings(state.settings, platform);
  show_stored_analysis_option(state, platform);
  show_stored_review_option(state, platform);
  platform.check_menu_item(CMD_PERFECT_OPPONENT, state.settings.perfect_opponent != 0);
}

bool window_closing(GameState& state, Platform& platform) {
  if (modal_is_up(state)) return false;
  stop_engine(state, platform);
  const std::string path = path_in_folder(state.folders.data, SETTINGS_FILE_NAME);
  const ReplaceResult result = save_settings(path, state.settings);
  if (result == ReplaceResult::replaced) return true;
  modal_message_box(state, platform,
                    "Brantic could not save the settings to\n" + in_box_lines(path) + "\n" +
                        replace_failure_reason(result),
                    "Error !");
  return true;
}

void window_destroyed(GameState& state, Platform& platform) {
  stop_engine(state, platform);
  platform.quit();
}

void file_dropped(GameState& state, Platform& platform, const std::string& path) {
  if (modal_is_up(state)) {
    state.held_drop = path;
    return;
  }
  load_game(state, platform, path);
  update_analysis(state, platform);
  apply_held_input(state, platform);
}

void stop_engine(GameState& state, Platform& platform) {
  cancel_engine_turn(state, platform);
  state.abort_flag = 1;
  abort_analysis(state);
  platform.join_worker();
  platform.join_analysis_worker();
}

}  // namespace brantic::core
