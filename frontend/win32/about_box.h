// The About box's dialog procedure.
#pragma once

#include <windows.h>

namespace brantic::win32 {

// OK and Enter close the box; Escape does not, and it has no close box. lparam: the opening
// book's note (a std::string, about_text.h), added under the notice where it is not empty.
INT_PTR CALLBACK about_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace brantic::win32
