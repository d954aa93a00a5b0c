// The folder the engine keeps its search log and learn file in. A window program sets it once at
// start, before the first search, so that the files stay put whatever the current directory
// does later; empty means the current directory.
#pragma once

#include <string>

namespace brantic {

void set_data_folder(const std::string& folder);

// The file's path in the engine's data folder.
std::string data_file_path(const char* name);

// Whether this character ends a folder name in a path.
bool is_path_separator(char c);

// The file's path in a folder ("" for the current directory), with one separator between them.
std::string path_in_folder(const std::string& folder, const std::string& name);

}  // namespace brantic
