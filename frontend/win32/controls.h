// The main window's child controls: the status bar and the toolbar with its tooltips.
#pragma once

#include <windows.h>

namespace brantic {

// A one-part status bar whose part ends at the client area's right edge.
HWND create_status_bar(HWND main_window, HINSTANCE instance);

// The toolbar with its eleven entries: the program's strip, then the standard small images.
HWND create_toolbar(HWND main_window, HINSTANCE instance);

// The tooltip of the toolbar button with this command, or null for any other identifier.
const char* toolbar_tooltip(int command);

// Sets the text of the status bar's only part.
void set_status_bar_text(HWND status_bar, const char* text);

}  // namespace brantic
