// "vx.ini": the level, the spare option and the evaluation, as "%i %i %i", then Show Analysis as
// " %i" when it is not 0. The first three keep their places, so a reader of three numbers still
// reads them; a file of three numbers leaves Show Analysis off.
#pragma once

#include <istream>
#include <string>

#include "frontend/game_state.h"

namespace brantic {

constexpr const char* SETTINGS_FILE_NAME = "vx.ini";

// Reads the values in file order; from the first one that is not a number on, the
// values keep what they held.
void read_settings(std::istream& in, Settings& settings);

// The file's text, e.g. "1 1 0", or "1 1 0 1" with Show Analysis on.
std::string settings_text(const Settings& settings);

// Reads the file; false (settings unchanged) when it cannot be opened.
bool load_settings(const std::string& path, Settings& settings);

// Replaces the file with the settings; false (file unchanged, also when it is read-only) on
// failure.
bool save_settings(const std::string& path, const Settings& settings);

}  // namespace brantic
