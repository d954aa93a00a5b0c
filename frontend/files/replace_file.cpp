#include "frontend/files/replace_file.h"

#include <chrono>
#include <random>

#include "engine/data_folder.h"

namespace brantic::core {

namespace {

// Names tried before concluding that no new file can be made in the folder.
constexpr int NAME_ATTEMPTS = 100;
constexpr char NAME_LETTERS[] = "0123456789abcdefghijklmnopqrstuvwxyz";
static_assert(sizeof NAME_LETTERS - 1 == 36);

// The length of the folder part, up to and including its last separator.
std::size_t folder_length(const std::string& path) {
  for (std::size_t i = path.size(); i > 0; --i) {
    if (is_path_separator(path[i - 1])) return i;
  }
  return 0;
}

// As long as the target's name, so that it fits wherever the target fits; lower case, since
// names that differ in case alone are one name on some systems.
std::string random_name(std::size_t length, std::mt19937& random) {
  std::string name = length > 1 ? "~" : "";
  while (name.size() < length) name += NAME_LETTERS[random() % (sizeof NAME_LETTERS - 1)];
  return name;
}

std::mt19937 name_generator() {
  std::random_device device;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  std::seed_seq seed{device(), static_cast<unsigned>(now), static_cast<unsigned>(now >> 32)};
  return std::mt19937(seed);
}

ReplaceResult in_place(const std::string& path, const std::string& text) {
  return write_existing_file(path, text) ? ReplaceResult::replaced : ReplaceResult::failed;
}

}  // namespace

ReplaceResult replace_file(const std::string& named_path, const std::string& text,
                           NewFileWriter write_new) {
  // A link stays a link: its target is the file replaced, in the target's folder.
  const std::string path = final_target(named_path);
  if (is_read_only_file(path)) return ReplaceResult::read_only;
  const std::size_t folder = folder_length(path);
  const std::string name = path.substr(folder);
  if (name.empty()) return ReplaceResult::failed;
  std::mt19937 random = name_generator();
  for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
    const std::string temporary_name = random_name(name.size(), random);
    if (temporary_name == name) continue;
    const std::string temporary = path.substr(0, folder) + temporary_name;
    switch (write_new(temporary, text)) {
      case NewFile::created:
        keep_attributes(path, temporary);
        if (move_over(temporary, path)) return ReplaceResult::replaced;
        remove_file(temporary);
        return ReplaceResult::failed;
      case NewFile::exists:
        continue;
      case NewFile::failed:
        return in_place(path, text);
    }
  }
  return in_place(path, text);
}

}  // namespace brantic::core
