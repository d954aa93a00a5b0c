#include "frontend/win32/controls.h"

#include <commctrl.h>

#include <iterator>

#include "frontend/command_ids.h"
#include "frontend/win32/resource_ids.h"

namespace brantic {

namespace {

// The strip is registered as this many images, so the standard images are numbered from 11.
constexpr int STRIP_IMAGES = 11;
constexpr int STANDARD_FIRST = STRIP_IMAGES;

// Images of the program's strip.
constexpr int IMAGE_EXCLAMATION = 2;
constexpr int IMAGE_HELP = 6;
constexpr int IMAGE_LOGO = 1;

struct ToolbarEntry {
  int image;
  int command;  // 0 for a separator
  const char* tooltip;
};

constexpr ToolbarEntry TOOLBAR[] = {
    {STANDARD_FIRST + STD_FILENEW, CMD_NEW_GAME, "New Game"},
    {STANDARD_FIRST + STD_FILESAVE, CMD_SAVE_GAME, "Save Game"},
    {STANDARD_FIRST + STD_FILEOPEN, CMD_LOAD_GAME, "Load Game"},
    {0, 0, nullptr},
    {STANDARD_FIRST + STD_UNDO, CMD_BACK, "Take Back"},
    {STANDARD_FIRST + STD_REDOW, CMD_FORWARD, "Forward"},
    {IMAGE_EXCLAMATION, CMD_PLAY, "Play"},
    {IMAGE_ONE_PLAYER, CMD_TWO_PLAYERS, "Toggle single/two player mode"},
    {0, 0, nullptr},
    {IMAGE_HELP, CMD_HELP, "Help"},
    {IMAGE_LOGO, CMD_HOMEPAGE, "Brantic homepage"},
};

TBBUTTON button_of(const ToolbarEntry& entry) {
  TBBUTTON button{};
  button.iBitmap = entry.image;
  button.idCommand = entry.command;
  button.fsState = TBSTATE_ENABLED;
  button.fsStyle = entry.command == 0 ? BTNS_SEP : BTNS_BUTTON;
  return button;
}

}  // namespace

HWND create_status_bar(HWND main_window, HINSTANCE instance) {
  RECT client;
  GetClientRect(main_window, &client);
  int part_edge = client.right;
  HWND bar = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                             main_window, nullptr, instance, nullptr);
  SendMessageA(bar, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&part_edge));
  return bar;
}

HWND create_toolbar(HWND main_window, HINSTANCE instance) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  HWND toolbar = CreateWindowExA(
      0, TOOLBARCLASSNAMEA, nullptr,
      WS_CHILD | WS_VISIBLE | WS_BORDER | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_ADJUSTABLE, 0, 0, 0,
      0, main_window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(TOOLBAR_ID)), instance, nullptr);
  SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);

  TBADDBITMAP strip{instance, IDB_TOOLBAR};
  SendMessageA(toolbar, TB_ADDBITMAP, STRIP_IMAGES, reinterpret_cast<LPARAM>(&strip));
  TBADDBITMAP standard{HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
  SendMessageA(toolbar, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&standard));

  TBBUTTON buttons[std::size(TOOLBAR)];
  for (std::size_t i = 0; i < std::size(TOOLBAR); ++i) buttons[i] = button_of(TOOLBAR[i]);
  SendMessageA(toolbar, TB_ADDBUTTONS, std::size(buttons), reinterpret_cast<LPARAM>(buttons));
  SendMessageA(toolbar, TB_AUTOSIZE, 0, 0);
  ShowWindow(toolbar, SW_SHOW);
  return toolbar;
}

const char* toolbar_tooltip(int command) {
  if (command == 0) return nullptr;
  for (const ToolbarEntry& entry : TOOLBAR) {
    if (entry.command == command) return entry.tooltip;
  }
  return nullptr;
}

void set_status_bar_text(HWND status_bar, const char* text) {
  SendMessageA(status_bar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text));
}

}  // namespace brantic
