// Reads a whole small regular file without ever waiting on it: a pipe, a device or a folder
// given as a file is refused before anything is read from it. One implementation per system.
#pragma once

#include <cstddef>
#include <string>

namespace brantic::core {

enum class SmallFileResult {
  read,
  missing,
  folder,
  not_regular,
  cannot_open,
  path_too_long,  // longer than the system takes
  cannot_read,
  too_large
};

struct SmallFile {
  SmallFileResult result = SmallFileResult::cannot_open;
  std::string text;  // the file's bytes when read
};

// The largest file read_small_file reads.
constexpr std::size_t SMALL_FILE_LIMIT = 1 << 20;

SmallFile read_small_file(const std::string& path);

}  // namespace brantic::core
