// The core's tables that every shell builds its window from: the menu, the keys, the toolbar's
// pictures and the document codes agree with each other and with the command lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frontend/window/document_opening.h"
#include "frontend/window/menus.h"
#include "frontend/window/toolbar.h"

namespace brantic::core {
namespace {

std::vector<int> radio_group_after(const char* popup) {
  std::vector<int> group;
  bool inside = false;
  for (const MenuItem& item : MENU) {
    if (item.kind == MenuKind::popup) {
      inside = std::string(item.label) == popup;
      continue;
    }
    if (inside && item.kind == MenuKind::radio) group.push_back(item.command);
  }
  return group;
}

TEST(MenuTable, EveryCommandHasOneItem) {
  std::set<int> seen;
  for (const MenuItem& item : MENU) {
    if (item.kind == MenuKind::popup) {
      EXPECT_EQ(item.command, 0) << item.label;
      continue;
    }
    EXPECT_TRUE(seen.insert(item.command).second) << item.label;
    EXPECT_EQ(menu_item(item.command), &item);
  }
  EXPECT_EQ(menu_item(CMD_SPARE_OPTION), nullptr);  // a key without an item
}

TEST(MenuTable, LevelsAndEvaluationsAreRadioGroupsInTheirOrder) {
  EXPECT_EQ(radio_group_after("Levels"),
            std::vector<int>(LEVEL_COMMANDS.begin(), LEVEL_COMMANDS.end()));
  EXPECT_EQ(radio_group_after("Evaluation"),
            std::vector<int>(EVALUATION_COMMANDS.begin(), EVALUATION_COMMANDS.end()));
}

TEST(MenuTable, LevelsNestOneBelowTheirPopup) {
  int level = -1;
  for (const MenuItem& item : MENU) {
    EXPECT_LE(item.level, level + 1) << item.label;
    EXPECT_TRUE(item.level == 0 || level >= 0) << item.label;
    level = item.kind == MenuKind::popup ? item.level : item.level - 1;
  }
  EXPECT_EQ(MENU.front().level, 0);
}

TEST(KeyTable, NoKeyIsBoundTwice) {
  std::set<std::pair<std::string, int>> seen;
  for (const KeyBinding& binding : KEYS) {
    EXPECT_TRUE(seen.insert({binding.key, binding.modifiers}).second) << binding.key;
  }
}

TEST(KeyTable, AcceleratorsHaveNoModifiersAndReachCommands) {
  for (const KeyBinding& binding : KEYS) {
    if (binding.set != KeySet::accelerator) continue;
    EXPECT_EQ(binding.modifiers, NO_MODIFIERS) << binding.key;
    EXPECT_GT(binding.command, 0) << binding.key;
  }
}

// The Linux keys that carry a command are shown beside an item of that command.
TEST(KeyTable, LinuxKeysWithACommandHaveAMenuItem) {
  int window_keys = 0;
  for (const KeyBinding& binding : KEYS) {
    if (binding.set != KeySet::linux_extra) continue;
    if (binding.command == KEY_CLOSE_WINDOW || binding.command == KEY_OPEN_MENU_BAR) {
      ++window_keys;
      continue;
    }
    EXPECT_NE(menu_item(binding.command), nullptr) << binding.key;
  }
  EXPECT_EQ(window_keys, 2);
}

TEST(ToolbarTable, EveryButtonHasAPictureAndAMenuItem) {
  for (const ToolbarButton& button : TOOLBAR) {
    if (button.command == 0) continue;
    const ToolbarPicture picture = toolbar_picture(button.image);
    EXPECT_TRUE(picture.strip_index >= 0 || picture.stock != StockImage::none) << button.tooltip;
    EXPECT_LT(picture.strip_index, TOOLBAR_STRIP_IMAGES);
    EXPECT_NE(menu_item(button.command), nullptr) << button.tooltip;
    EXPECT_STREQ(toolbar_tooltip(button.command), button.tooltip);
  }
  // The picture for two players, which the core swaps in.
  EXPECT_EQ(toolbar_picture(ToolbarImage::two_players).strip_index, 4);
  EXPECT_EQ(toolbar_picture(ToolbarImage::separator).strip_index, -1);
}

TEST(DocumentCodes, EachResultHasTheWindowsProgramsNumber) {
  EXPECT_EQ(document_opening(DocumentResult::opened).result, DocumentResult::opened);
  EXPECT_EQ(document_opening(DocumentResult::not_found).error_code, 2);
  EXPECT_EQ(document_opening(DocumentResult::no_viewer).error_code, 31);
  // Any other failure reads as having no viewer, the one the other programs can tell.
  EXPECT_EQ(document_opening(DocumentResult::failed).result, DocumentResult::no_viewer);
}

}  // namespace
}  // namespace brantic::core
