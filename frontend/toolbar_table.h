// The toolbar's eleven entries, in order, for every shell: the image, the command and the
// tooltip. A shared copy of the Windows program's table, kept here for the browser shell until
// the shells all read their toolbar from the core.
#pragma once

#include <array>

#include "frontend/command_ids.h"

namespace brantic {

// The images a toolbar button can show: the system's standard ones, or one of the program's
// strip (16 x 16 each, left to right).
enum class ToolbarImage { strip, file_new, file_save, file_open, undo, redo, separator };

// Images of the program's strip; the two-player images are in command_ids.h.
constexpr int TOOLBAR_STRIP_IMAGE_SIZE = 16;
constexpr int STRIP_IMAGE_LOGO = 1;
constexpr int STRIP_IMAGE_EXCLAMATION = 2;
constexpr int STRIP_IMAGE_HELP = 6;

struct ToolbarButton {
  ToolbarImage image;
  int strip_index;  // for ToolbarImage::strip
  int command;      // 0 for a separator
  const char* tooltip;
};

constexpr std::array<ToolbarButton, 11> TOOLBAR_BUTTONS = {{
    {ToolbarImage::file_new, 0, CMD_NEW_GAME, "New Game"},
    {ToolbarImage::file_save, 0, CMD_SAVE_GAME, "Save Game"},
    {ToolbarImage::file_open, 0, CMD_LOAD_GAME, "Load Game"},
    {ToolbarImage::separator, 0, 0, ""},
    {ToolbarImage::undo, 0, CMD_BACK, "Take Back"},
    {ToolbarImage::redo, 0, CMD_FORWARD, "Forward"},
    {ToolbarImage::strip, STRIP_IMAGE_EXCLAMATION, CMD_PLAY, "Play"},
    {ToolbarImage::strip, IMAGE_ONE_PLAYER, CMD_TWO_PLAYERS, "Toggle single/two player mode"},
    {ToolbarImage::separator, 0, 0, ""},
    {ToolbarImage::strip, STRIP_IMAGE_HELP, CMD_HELP, "Help"},
    {ToolbarImage::strip, STRIP_IMAGE_LOGO, CMD_HOMEPAGE, "Brantic homepage"},
}};

}  // namespace brantic
