// Runs a test inside a fresh empty directory, since the game and the engine write files into
// the current directory.
#pragma once

#include <filesystem>

namespace brantic::core {

class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace brantic::core
