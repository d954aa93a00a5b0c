// The toolbar's eleven entries, in order: the images of the program's strip or a stock image,
// the commands and the tooltips, as in the Windows program.
#pragma once

#include <QStyle>
#include <array>

#include "frontend/command_ids.h"

namespace brantic {

// Images of the program's strip (16 x 16 each, left to right).
constexpr int STRIP_IMAGE_SIZE = 16;
constexpr int IMAGE_LOGO = 1;
constexpr int IMAGE_EXCLAMATION = 2;
constexpr int IMAGE_HELP = 6;
constexpr int NO_STRIP_IMAGE = -1;

struct ToolbarEntry {
  int strip_image;  // NO_STRIP_IMAGE for a stock image
  QStyle::StandardPixmap stock;
  int command;  // 0 for a separator
  const char* tooltip;
};

// The desktop style's icons stand in for the standard New, Save, Open, Undo and Redo images.
constexpr std::array<ToolbarEntry, 11> TOOLBAR = {{
    {NO_STRIP_IMAGE, QStyle::SP_FileIcon, CMD_NEW_GAME, "New Game"},
    {NO_STRIP_IMAGE, QStyle::SP_DialogSaveButton, CMD_SAVE_GAME, "Save Game"},
    {NO_STRIP_IMAGE, QStyle::SP_DialogOpenButton, CMD_LOAD_GAME, "Load Game"},
    {NO_STRIP_IMAGE, QStyle::SP_CustomBase, 0, nullptr},
    {NO_STRIP_IMAGE, QStyle::SP_ArrowBack, CMD_BACK, "Take Back"},
    {NO_STRIP_IMAGE, QStyle::SP_ArrowForward, CMD_FORWARD, "Forward"},
    {IMAGE_EXCLAMATION, QStyle::SP_CustomBase, CMD_PLAY, "Play"},
    {IMAGE_ONE_PLAYER, QStyle::SP_CustomBase, CMD_TWO_PLAYERS, "Toggle single/two player mode"},
    {NO_STRIP_IMAGE, QStyle::SP_CustomBase, 0, nullptr},
    {IMAGE_HELP, QStyle::SP_CustomBase, CMD_HELP, "Help"},
    {IMAGE_LOGO, QStyle::SP_CustomBase, CMD_HOMEPAGE, "Brantic homepage"},
}};

}  // namespace brantic
