// The About box's dialog procedure.
#pragma once

#include <windows.h>

namespace brantic::win32 {

// OK and Enter close the box; Escape does not, and it has no close box.
INT_PTR CALLBACK about_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace brantic::win32
