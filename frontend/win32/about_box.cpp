#include "frontend/win32/about_box.h"

#include <string>

#include "frontend/window/about_text.h"

namespace brantic::win32 {

namespace {

// The box's text control: the static that is not the picture.
HWND text_control(HWND dialog) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[16] = {};
    GetClassNameA(child, name, sizeof name);
    const LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
    if (lstrcmpiA(name, "Static") == 0 && (style & SS_TYPEMASK) != SS_BITMAP) return child;
  }
  return nullptr;
}

// The book's note after the notice; the text, the OK button below it and the box grow by the
// height the longer text needs.
void add_book_note(HWND dialog, const std::string& note) {
  HWND text = text_control(dialog);
  if (!text) return;
  const std::string whole = core::about_text("Brantic for Windows", note);
  SetWindowTextA(text, whole.c_str());
  RECT area;
  GetWindowRect(text, &area);
  MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&area), 2);
  RECT needed{0, 0, area.right - area.left, 0};
  HDC dc = GetDC(text);
  HGDIOBJ old_font =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(text, WM_GETFONT, 0, 0)));
  DrawTextA(dc, whole.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK);
  SelectObject(dc, old_font);
  ReleaseDC(text, dc);
  const int extra = needed.bottom - (area.bottom - area.top);
  if (extra <= 0) return;
  SetWindowPos(text, nullptr, 0, 0, area.right - area.left, needed.bottom,
               SWP_NOMOVE | SWP_NOZORDER);
  HWND ok = GetDlgItem(dialog, IDOK);
  RECT button;
  GetWindowRect(ok, &button);
  MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&button), 2);
  SetWindowPos(ok, nullptr, button.left, button.top + extra, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT box;
  GetWindowRect(dialog, &box);
  SetWindowPos(dialog, nullptr, 0, 0, box.right - box.left, box.bottom - box.top + extra,
               SWP_NOMOVE | SWP_NOZORDER);
}

}  // namespace

INT_PTR CALLBACK about_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto* note = reinterpret_cast<const std::string*>(lparam);
      if (note && !note->empty()) add_book_note(dialog, *note);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) != IDOK) return FALSE;
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace brantic::win32
