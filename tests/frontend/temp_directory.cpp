/*
 * Makes a new directory the current one for the object's lifetime, then goes back to the previous
 * one and deletes the tree.
 */
#include "tests/frontend/temp_directory.h"

#include <random>
#include <string>

namespace brantic::core {

TempDirectory::TempDirectory() : previous_(std::filesystem::current_path()) {
  std::random_device random;
  // create_directory returns false for a name already taken, so another is drawn.
  do {
    path_ = std::filesystem::temp_directory_path() /
            ("brantic-frontend-" + std::to_string(random()) + std::to_string(random()));
  } while (!std::filesystem::create_directory(path_));
  std::filesystem::current_path(path_);
}

TempDirectory::~TempDirectory() {
  std::error_code error;
  // Leaves the directory before deleting it; failures go into error instead of being thrown from
  // the destructor.
  std::filesystem::current_path(previous_, error);
  std::filesystem::remove_all(path_, error);
}

}  // namespace brantic::core
