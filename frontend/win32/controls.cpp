#include "frontend/win32/controls.h"

#include <commctrl.h>

#include <iterator>

#include "frontend/window/toolbar.h"
#include "resources/resource.h"

namespace brantic::win32 {

namespace {

// The strip is registered as this many images, so the standard images are numbered from 11.
constexpr int STRIP_IMAGES = 11;
constexpr int STANDARD_FIRST = STRIP_IMAGES;

// The toolbar's child identifier.
constexpr int TOOLBAR_ID = 200;

// Command 0 marks a separator. For a separator iBitmap is a width rather than an image, and 0
// leaves the default width, so no picture is looked up.
TBBUTTON button_of(const core::ToolbarButton& entry) {
  TBBUTTON button{};
  button.iBitmap = entry.command == 0 ? 0 : toolbar_image_index(entry.image);
  button.idCommand = entry.command;
  button.fsState = TBSTATE_ENABLED;
  button.fsStyle = entry.command == 0 ? BTNS_SEP : BTNS_BUTTON;
  return button;
}

}  // namespace

int toolbar_image_index(core::ToolbarImage image) {
  const core::ToolbarPicture picture = core::toolbar_picture(image);
  // An index of 0 or more names an image of the strip and wins over the stock image. Otherwise the
  // stock image counts: STD_FILENEW is 6, so file_new gives 11 + 6 = 17.
  if (picture.strip_index >= 0) return picture.strip_index;
  switch (picture.stock) {
    case core::StockImage::file_new:
      return STANDARD_FIRST + STD_FILENEW;
    case core::StockImage::file_save:
      return STANDARD_FIRST + STD_FILESAVE;
    case core::StockImage::file_open:
      return STANDARD_FIRST + STD_FILEOPEN;
    case core::StockImage::undo:
      return STANDARD_FIRST + STD_UNDO;
    case core::StockImage::redo:
      return STANDARD_FIRST + STD_REDOW;
    case core::StockImage::none:
      break;
  }
  return 0;
}

HWND create_status_bar(HWND main_window, HINSTANCE instance) {
  RECT client;
  GetClientRect(main_window, &client);
  int part_edge = client.right;
  // The size can be zero because a status bar places itself along its parent's lower edge.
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
  // The control has to know the structure's size before any bitmap or button is added.
  SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);

  TBADDBITMAP strip{instance, IDB_TOOLBAR};
  SendMessageA(toolbar, TB_ADDBITMAP, STRIP_IMAGES, reinterpret_cast<LPARAM>(&strip));
  TBADDBITMAP standard{HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
  // The count is ignored for the system's own bitmaps, so 0 will do.
  SendMessageA(toolbar, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&standard));

  TBBUTTON buttons[core::TOOLBAR.size()];
  for (std::size_t i = 0; i < core::TOOLBAR.size(); ++i) buttons[i] = button_of(core::TOOLBAR[i]);
  SendMessageA(toolbar, TB_ADDBUTTONS, std::size(buttons), reinterpret_cast<LPARAM>(buttons));
  SendMessageA(toolbar, TB_AUTOSIZE, 0, 0);
  ShowWindow(toolbar, SW_SHOW);
  return toolbar;
}

void set_status_bar_text(HWND status_bar, const char* text) {
  SendMessageA(status_bar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text));
}

}  // namespace brantic::win32
