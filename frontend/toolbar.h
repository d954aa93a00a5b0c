// The toolbar's buttons, in order: command, tooltip and the picture each shell draws for it.
#pragma once

#include <array>

#include "frontend/command_ids.h"

namespace brantic::core {

// What a button shows; each shell maps a tag to a picture of its own.
enum class ToolbarImage {
  new_game,
  save_game,
  load_game,
  back,
  forward,
  play,
  one_player,
  two_players,
  help,
  homepage,
  separator,
};

struct ToolbarButton {
  ToolbarImage image;
  int command;  // 0 for a separator
  const char* tooltip;
};

constexpr std::array<ToolbarButton, 11> TOOLBAR = {{
    {ToolbarImage::new_game, CMD_NEW_GAME, "New Game"},
    {ToolbarImage::save_game, CMD_SAVE_GAME, "Save Game"},
    {ToolbarImage::load_game, CMD_LOAD_GAME, "Load Game"},
    {ToolbarImage::separator, 0, nullptr},
    {ToolbarImage::back, CMD_BACK, "Take Back"},
    {ToolbarImage::forward, CMD_FORWARD, "Forward"},
    {ToolbarImage::play, CMD_PLAY, "Play"},
    {ToolbarImage::one_player, CMD_TWO_PLAYERS, "Toggle single/two player mode"},
    {ToolbarImage::separator, 0, nullptr},
    {ToolbarImage::help, CMD_HELP, "Help"},
    {ToolbarImage::homepage, CMD_HOMEPAGE, "Brantic homepage"},
}};

// The tooltip of the button with this command, or nullptr.
constexpr const char* toolbar_tooltip(int command) {
  for (const ToolbarButton& button : TOOLBAR) {
    if (button.command != 0 && button.command == command) return button.tooltip;
  }
  return nullptr;
}

}  // namespace brantic::core
