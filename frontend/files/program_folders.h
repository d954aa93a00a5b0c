// Where the program's own files are. The shell fixes both folders once at start, so that a file
// dialog moving the current directory cannot move them; empty means the current directory.
#pragma once

#include <string>

namespace brantic::core {

struct ProgramFolders {
  std::string data;   // "vx.ini"; the engine's search log and learn file go to the same folder
  std::string pages;  // the help pages and the homepage
};

}  // namespace brantic::core
