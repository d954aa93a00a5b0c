/*
 * Handles the dialog's messages, ending it with result 0 on OK.
 */
#include "frontend/win32/about_box.h"

namespace brantic::win32 {

INT_PTR CALLBACK about_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      // Escape sends IDCANCEL, so it stops here.
      if (LOWORD(wparam) != IDOK) return FALSE;
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace brantic::win32
