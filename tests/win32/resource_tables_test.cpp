// The menu and the accelerator table of the built brantic.exe, loaded from its resources as the
// system loads them, compared item by item with the core's tables that the other programs are
// built from; and the About box's text with the core's.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/window/about_text.h"
#include "frontend/window/key_names.h"
#include "frontend/window/menus.h"

namespace brantic::win32 {
namespace {

// The program, opened for its resources only.
HMODULE program() {
  // The initialiser runs once, at the first call, so the tests share one handle and a failed load
  // stays null for the whole run. Each test therefore asserts on program() before it uses the
  // handle.
  static HMODULE module = [] {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string file(path, length);
    // Keeps the folder with its separator: "C:\out\tests.exe" becomes "C:\out\", to which the
    // program's path relative to the tests is added.
    file.erase(file.find_last_of("\\/") + 1);
    file += BRANTIC_PROGRAM_FROM_TESTS;
    // As a data file the program is mapped without running its entry point or loading the
    // libraries it imports, which is enough for the resource functions.
    HMODULE loaded = LoadLibraryExA(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!loaded) std::printf("cannot open %s\n", file.c_str());
    return loaded;
  }();
  return module;
}

// One line of the flattened menu. The level counts the popups around it, 0 on the bar, so order
// and level together give back the tree.
struct FoundItem {
  int level;
  std::string label;
  int command;  // 0 for a popup
  bool popup;
};

// Depth first, a popup before its own items: the test compares by index, so this order has to
// match that of core::MENU.
void list_menu(HMENU menu, int level, std::vector<FoundItem>& items) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[256] = "";
    // Built anew for each item, because the call replaces cch, the size of the buffer, with the
    // length of the text it found.
    MENUITEMINFOA info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING | MIIM_FTYPE;
    info.dwTypeData = text;
    info.cch = sizeof(text);
    // TRUE makes i a position; with FALSE it would be taken for a command number.
    if (!GetMenuItemInfoA(menu, i, TRUE, &info)) continue;
    const bool popup = info.hSubMenu != nullptr;
    items.push_back({level, text, popup ? 0 : static_cast<int>(info.wID), popup});
    if (popup) list_menu(info.hSubMenu, level + 1, items);
  }
}

// Gives both sides of the comparison one printable form: level 1, a label of "Undo", a tab and
// "Ctrl+Z", and command 5 give "  Undo\tCtrl+Z (5)", with the tab spelled as two characters.
std::string describe(int level, std::string_view label, int command) {
  std::string text(2 * level, ' ');
  for (const char c : label) text += c == '\t' ? std::string("\\t") : std::string(1, c);
  return text + " (" + std::to_string(command) + ")";
}

// The virtual key of one of the core's keys, 0 for a key this table lacks.
WORD virtual_key(const core::Key& key) {
  switch (key.kind) {
    case core::KeyKind::letter:
      // The virtual keys of letters are the ASCII codes of the capitals, so the value must already
      // be one. Digits hold 0 to 9 instead and need '0' added: 7 becomes 55.
      return static_cast<WORD>(key.value);
    case core::KeyKind::digit:
      return static_cast<WORD>('0' + key.value);
    case core::KeyKind::keypad_digit:
      return static_cast<WORD>(VK_NUMPAD0 + key.value);
    case core::KeyKind::function:
      // Function keys count from 1: F5 gives VK_F1 + 4.
      return static_cast<WORD>(VK_F1 + key.value - 1);
    case core::KeyKind::arrow_left:
      return VK_LEFT;
    case core::KeyKind::arrow_right:
      return VK_RIGHT;
    case core::KeyKind::arrow_up:
      return VK_UP;
    case core::KeyKind::arrow_down:
      return VK_DOWN;
    case core::KeyKind::home:
      return VK_HOME;
    case core::KeyKind::end:
      return VK_END;
    case core::KeyKind::unknown:
      break;
  }
  return 0;
}

// The test compares the whole byte, so FNOINVERT is required of every accelerator in the resource.
// Ctrl+Shift, for example, gives 1 + 2 + 8 + 4 = 15.
BYTE accelerator_flags(int modifiers) {
  BYTE flags = FVIRTKEY | FNOINVERT;
  if (modifiers & core::CTRL) flags |= FCONTROL;
  if (modifiers & core::SHIFT) flags |= FSHIFT;
  if (modifiers & core::ALT) flags |= FALT;
  return flags;
}

TEST(ResourceTables, TheMenuIsTheCoresItemByItem) {
  ASSERT_NE(program(), nullptr);
  HMENU menu = LoadMenuA(program(), "VELMAR");
  ASSERT_NE(menu, nullptr);
  std::vector<FoundItem> found;
  list_menu(menu, 0, found);
  DestroyMenu(menu);
  // The longer list sets the count, so an item missing or added at the end of either side is
  // compared with "-" and fails.
  const std::size_t count = std::max(found.size(), core::MENU.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::string in_program =
        i < found.size() ? describe(found[i].level, found[i].label, found[i].command) : "-";
    const std::string in_table =
        i < core::MENU.size()
            ? describe(core::MENU[i].level, core::MENU[i].label, core::MENU[i].command)
            : "-";
    std::printf("%-2zu %-36s %s\n", i, in_table.c_str(),
                in_program == in_table ? "ok" : ("resource: " + in_program).c_str());
    // The first difference is the one to mend: a line missing or added shifts the rest.
    ASSERT_EQ(in_program, in_table) << "menu item " << i;
    // Reached only with equal descriptions. Those end in ")" and so cannot equal "-", which means
    // that i is inside both lists here. The kind needs its own check, since a popup and an item
    // with command 0 are described alike.
    ASSERT_EQ(found[i].popup, core::MENU[i].kind == core::MenuKind::popup) << in_table;
  }
}

TEST(ResourceTables, TheAcceleratorsAreTheCoresKeysForEveryProgram) {
  ASSERT_NE(program(), nullptr);
  HACCEL table = LoadAcceleratorsA(program(), "VELMAR");
  ASSERT_NE(table, nullptr);
  // With no buffer the call returns the number of entries, which sizes the vector for the second
  // call.
  std::vector<ACCEL> found(CopyAcceleratorTableA(table, nullptr, 0));
  CopyAcceleratorTableA(table, found.data(), static_cast<int>(found.size()));
  DestroyAcceleratorTable(table);
  // Pointers into core::KEYS in table order. The resource must list its accelerators in that same
  // order, as the two are paired by index.
  std::vector<const core::KeyBinding*> expected;
  for (const core::KeyBinding& binding : core::KEYS) {
    if (binding.set == core::KeySet::accelerator) expected.push_back(&binding);
  }
  const std::size_t count = std::max(found.size(), expected.size());
  for (std::size_t i = 0; i < count; ++i) {
    std::string in_table = "-";
    if (i < expected.size()) {
      in_table = std::string(expected[i]->key) + " " + std::to_string(expected[i]->command);
    }
    std::string in_program = "-";
    if (i < found.size()) {
      in_program = "key " + std::to_string(found[i].key) + " flags " +
                   std::to_string(found[i].fVirt) + " " + std::to_string(found[i].cmd);
    }
    std::printf("%-2zu %-20s resource: %s\n", i, in_table.c_str(), in_program.c_str());
    // These two assertions stop the test before either list is indexed past its end below.
    ASSERT_LT(i, found.size()) << "the resource lacks " << in_table;
    ASSERT_LT(i, expected.size()) << "the table lacks " << in_program;
    const core::Key key = core::key_of(*expected[i]);
    // Without this check a key that virtual_key does not know would match a resource entry whose
    // key is 0.
    EXPECT_NE(virtual_key(key), 0) << in_table;
    EXPECT_EQ(found[i].key, virtual_key(key)) << in_table;
    EXPECT_EQ(found[i].fVirt, accelerator_flags(key.modifiers)) << in_table;
    EXPECT_EQ(found[i].cmd, expected[i]->command) << in_table;
  }
}

// Reads a dialog template (DIALOG, not DIALOGEX) word by word.
class TemplateReader {
 public:
  explicit TemplateReader(const void* data) : at_(static_cast<const WORD*>(data)) {}
  // Counts in bytes but moves in whole words, so an odd number is rounded down.
  void skip_bytes(std::size_t bytes) { at_ += bytes / sizeof(WORD); }
  WORD word() { return *at_++; }
  // A name or text: an ordinal after 0xFFFF (returned empty), or a string ending in a zero.
  std::string text() {
    // An absent menu or class is a single zero word: it takes the path below, which adds nothing
    // and steps over the zero.
    if (*at_ == 0xFFFF) {
      at_ += 2;
      return {};
    }
    // Each UTF-16 unit is cut to one char, so the result is faithful for ASCII text only.
    std::string result;
    while (*at_ != 0) result += static_cast<char>(*at_++);
    ++at_;
    return result;
  }
  // Each item of a template starts at a multiple of four bytes. The reader moves by words, so one
  // step at most is needed.
  void align_to_dword() {
    if (reinterpret_cast<std::uintptr_t>(at_) % 4 != 0) ++at_;
  }

 private:
  const WORD* at_;
};

// The template has parts of varying length and no offsets, so each part has to be read in order,
// even where its value is dropped.
TEST(ResourceTables, TheAboutBoxHoldsTheCoresText) {
  ASSERT_NE(program(), nullptr);
  HRSRC found = FindResourceA(program(), "VXABOUT", MAKEINTRESOURCEA(5));  // RT_DIALOG
  ASSERT_NE(found, nullptr);
  const auto* dialog =
      static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(program(), found)));
  ASSERT_NE(dialog, nullptr);
  TemplateReader reader(dialog);
  reader.skip_bytes(18);  // style, extended style, item count, place and size
  reader.text();          // menu
  reader.text();          // class
  EXPECT_EQ(reader.text(), core::ABOUT_TITLE);
  // The point size and the typeface name are present only with this style; reading them without it
  // would eat into the first item.
  if (dialog->style & DS_SETFONT) {
    reader.word();
    reader.text();
  }
  std::vector<std::string> texts;
  for (int i = 0; i < dialog->cdit; ++i) {
    reader.align_to_dword();
    reader.skip_bytes(18);  // style, extended style, place, size and identifier
    reader.text();          // class
    texts.push_back(reader.text());
    // The item's creation data: its size is read first, and a size of 0 skips nothing more.
    reader.skip_bytes(reader.word());
  }
  const std::string expected = core::about_text("Brantic for Windows");
  // The text may stand in any of the dialog's controls, so their order can change without failing
  // the test.
  EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

}  // namespace
}  // namespace brantic::win32
