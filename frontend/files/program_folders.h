// Where the program's own files are. The shell fixes them once at start, so that a file dialog
// moving the current directory cannot move them; an empty folder means the current directory.
#pragma once

#include <string>

namespace brantic::core {

struct ProgramFolders {
  std::string data;   // "vx.ini"; the engine's search log and learn file go to the same folder
  std::string pages;  // the help pages and the homepage
  std::string book;   // the opening book's file; empty: none
};

}  // namespace brantic::core
