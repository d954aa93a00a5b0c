// The toolbar's buttons, in order: command, tooltip and the picture each shell draws for it.
#pragma once

#include <array>
#include <string_view>

#include "frontend/window/command_ids.h"
#include "frontend/window/menus.h"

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

// The system's standard pictures, which each shell takes from its own set.
enum class StockImage { none, file_new, file_save, file_open, undo, redo };

// The program's strip (toolbar.bmp): square images side by side, on a backdrop drawn transparent.
constexpr int TOOLBAR_IMAGE_SIZE = 16;
constexpr int TOOLBAR_STRIP_IMAGES = 7;
struct StripBackdrop {
  int red, green, blue;
};
constexpr StripBackdrop TOOLBAR_STRIP_BACKDROP{192, 192, 192};

struct ToolbarPicture {
  ToolbarImage image;
  int strip_index;  // the image in the strip, or -1 for a stock picture
  StockImage stock;
};

constexpr std::array<ToolbarPicture, 10> TOOLBAR_PICTURES = {{
    {ToolbarImage::new_game, -1, StockImage::file_new},
    {ToolbarImage::save_game, -1, StockImage::file_save},
    {ToolbarImage::load_game, -1, StockImage::file_open},
    {ToolbarImage::back, -1, StockImage::undo},
    {ToolbarImage::forward, -1, StockImage::redo},
    {ToolbarImage::play, 2, StockImage::none},
    {ToolbarImage::one_player, 3, StockImage::none},
    {ToolbarImage::two_players, 4, StockImage::none},
    {ToolbarImage::help, 6, StockImage::none},
    {ToolbarImage::homepage, 1, StockImage::none},
}};

// The picture of a tag; the separator has none (strip_index -1, StockImage::none).
constexpr ToolbarPicture toolbar_picture(ToolbarImage image) {
  for (const ToolbarPicture& picture : TOOLBAR_PICTURES) {
    if (picture.image == image) return picture;
  }
  return {image, -1, StockImage::none};
}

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

// The table's own checks, made when the program is built: every button has a picture, from the
// strip or the system's stock, an item in the menu and its own tooltip.
namespace toolbar_checks {

constexpr bool buttons_have_pictures_and_items() {
  for (const ToolbarButton& button : TOOLBAR) {
    if (button.command == 0) continue;
    const ToolbarPicture picture = toolbar_picture(button.image);
    if (picture.strip_index < 0 && picture.stock == StockImage::none) return false;
    if (picture.strip_index >= TOOLBAR_STRIP_IMAGES) return false;
    if (menu_item(button.command) == nullptr) return false;
    if (std::string_view(toolbar_tooltip(button.command)) != button.tooltip) return false;
  }
  return true;
}

static_assert(buttons_have_pictures_and_items());
// The picture for two players, which the core swaps in, and the separator's none.
static_assert(toolbar_picture(ToolbarImage::two_players).strip_index == 4);
static_assert(toolbar_picture(ToolbarImage::separator).strip_index == -1);

}  // namespace toolbar_checks

}  // namespace brantic::core
