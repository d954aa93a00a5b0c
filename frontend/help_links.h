// The help page, the tutorial, the homepage and the About box's failure message.
#pragma once

#include "frontend/platform.h"

namespace brantic {

constexpr const char* HOMEPAGE_URL = "https://brantic.example.org/brantic.htm";

// Opens the command's document or address; a code of 31 or less is reported in a message box.
void open_help_link(Platform& platform, int command);

// Shows the About box; a failure is reported with the system's error code.
void show_about_box(Platform& platform);

}  // namespace brantic
