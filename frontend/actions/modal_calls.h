// The platform's modal calls. While one is up, the window's own message loop is not running
// but the system's modal loop still delivers input and the engine's reply to the window; the
// game refuses that input and holds the reply and a dropped file until the last dialog or box
// has closed (apply_held_input, game_flow.h).
#pragma once

#include <optional>
#include <string>

#include "frontend/flow/game_state.h"
#include "frontend/window/platform.h"

namespace brantic::core {

// True while a dialog or message box is up: clicks and commands are then refused.
bool modal_is_up(const GameState& state);

std::optional<std::string> modal_open_file_dialog(GameState& state, Platform& platform);
std::optional<std::string> modal_save_file_dialog(GameState& state, Platform& platform);
void modal_message_box(GameState& state, Platform& platform, const std::string& text,
                       const std::string& title);
std::optional<int> modal_show_about(GameState& state, Platform& platform);

}  // namespace brantic::core
