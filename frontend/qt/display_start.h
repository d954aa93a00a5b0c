// Opening the display: Qt ends the program with an abort and a page of advice when it cannot;
// the program says so in one line instead and exits with status 1.
#pragma once

#include <string>

namespace brantic::qt {

// The line said when the display cannot be opened; display is DISPLAY's value, or null.
std::string display_failure_line(const char* display);

// Holds Qt's messages back from now on; a fatal one (the display or the platform cannot be
// opened) ends the program with display_failure_line and status 1 in place of an abort.
void hold_messages_while_opening_the_display();

// The display is open: the held messages are passed on, and Qt's own handling comes back.
void display_opened();

}  // namespace brantic::qt
