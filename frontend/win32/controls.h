// The main window's child controls: the status bar and the toolbar with its tooltips.
#pragma once

#include <windows.h>

#include "frontend/window/toolbar.h"

namespace brantic::win32 {

// A one-part status bar whose part ends at the client area's right edge.
HWND create_status_bar(HWND main_window, HINSTANCE instance);

// The toolbar with its eleven entries: the program's strip, then the standard small images.
HWND create_toolbar(HWND main_window, HINSTANCE instance);

// The image of a toolbar tag: the program's strip first, then the standard small images.
int toolbar_image_index(core::ToolbarImage image);

// Sets the text of the status bar's only part.
void set_status_bar_text(HWND status_bar, const char* text);

}  // namespace brantic::win32
