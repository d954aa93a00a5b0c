// The help page, the tutorial, the homepage and the About box's failure message.
#pragma once

#include <string>

#include "frontend/flow/game_state.h"
#include "frontend/window/platform.h"

namespace brantic::core {

// The homepage is the page shipped with the help pages, so that it opens offline.
std::string homepage_url(const std::string& pages_folder);

// Opens the command's document or address from the pages folder; a failure is reported in a
// message box.
void open_help_link(GameState& state, Platform& platform, int command);

// The box of open_help_link for a failure the shell learns of only after open_document has
// returned, as when a launcher finds no viewer; target is the path open_document was given.
void report_open_failure(GameState& state, Platform& platform, const std::string& target,
                         const DocumentOpening& opening);

// Shows the About box; a failure is reported with the system's error code.
void show_about_box(GameState& state, Platform& platform);

}  // namespace brantic::core
