// "vx.ini": the level, the spare option and the evaluation, as "%i %i %i", then Show Analysis,
// Review Game and Perfect Opponent, each as " %i", up to the last of them that is not 0. The
// first three keep their places, so a reader of three numbers still reads them, and a reader of
// four still reads Show Analysis; a file of three numbers leaves the three options off.
#pragma once

#include <string>

#include "frontend/files/replace_file.h"
#include "frontend/files/settings.h"

namespace brantic::core {

constexpr const char* SETTINGS_FILE_NAME = "vx.ini";

// Reads the values in file order; from the first one that is not a number on, the
// values keep what they held. Each value read keeps its text (see Settings::read).
void read_settings(const std::string& text, Settings& settings);

// The file's text, e.g. "1 1 0": a value still as it was read is written in the text it was
// read from, so that one beyond the range of int goes back unchanged.
std::string settings_text(const Settings& settings);

// Reads the file (a regular one only); false (settings unchanged) when it cannot be read.
bool load_settings(const std::string& path, Settings& settings);

// Replaces the file with the settings (see replace_file); a read-only file is left alone.
ReplaceResult save_settings(const std::string& path, const Settings& settings);

}  // namespace brantic::core
