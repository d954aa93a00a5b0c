// Where the native program finds its images and pages and keeps the player's files.
#pragma once

#include <string>

namespace brantic::qt {

// $XDG_DATA_HOME/brantic when that is an absolute path, else $HOME/.local/share/brantic; empty
// when neither variable gives a folder.
std::string data_folder_from_environment();

// Creates the folder and its parents; true when it exists afterwards.
bool make_folder(const std::string& folder);

// The folder holding bmp/ and the help pages: the executable's own folder when bmp/ is beside
// it (the build tree), else <prefix>/share/brantic for an executable in <prefix>/bin.
std::string shared_files_folder(const std::string& executable_folder);

// The folder of the running executable.
std::string executable_folder();

// The text of --help: the usage and where every file is.
std::string usage_text(const std::string& data_folder, const std::string& shared_folder);

}  // namespace brantic::qt
