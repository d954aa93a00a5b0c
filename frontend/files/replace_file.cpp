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

// The folder named by the first folder_length characters of a path ("." when none are).
std::string folder_of(const std::string& path, std::size_t folder) {
  return folder == 0 ? std::string(".") : path.substr(0, folder);
}

// Why a file could not be written where it is: the folder's fault if it is new.
ReplaceResult failure_cause(const std::string& path, std::size_t folder) {
  const bool is_new = path_kind(path) == PathKind::missing;
  return is_new && is_read_only_folder(folder_of(path, folder)) ? ReplaceResult::read_only_folder
                                                                : ReplaceResult::failed;
}

ReplaceResult in_place(const std::string& path, std::size_t folder, const std::string& text) {
  return write_existing_file(path, text) ? ReplaceResult::replaced : failure_cause(path, folder);
}

}  // namespace

ReplaceResult replace_file(const std::string& named_path, const std::string& text,
                           NewFileWriter write_new) {
  // A link stays a link: its target is the file replaced, in the target's folder.
  const std::string path = final_target(named_path);
  if (is_read_only_file(path)) return ReplaceResult::read_only;
  const std::size_t folder = folder_length(path);
  const std::string name = path.substr(folder);
  const PathKind kind = path_kind(path);
  if (kind == PathKind::folder) return ReplaceResult::folder_in_place;
  if (path_kind(folder_of(path, folder)) != PathKind::folder) return ReplaceResult::no_folder;
  if (name.empty()) return ReplaceResult::failed;
  if (kind == PathKind::missing && is_read_only_folder(folder_of(path, folder))) {
    return ReplaceResult::read_only_folder;
  }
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
        return failure_cause(path, folder);
      case NewFile::exists:
        continue;
      case NewFile::failed:
        return in_place(path, folder, text);
    }
  }
  return in_place(path, folder, text);
}

std::string replace_failure_reason(ReplaceResult result) {
  switch (result) {
    case ReplaceResult::replaced:
      return "";
    case ReplaceResult::read_only:
      return "The file is read-only.";
    case ReplaceResult::folder_in_place:
      return "It is a folder.";
    case ReplaceResult::no_folder:
      return "The folder does not exist.";
    case ReplaceResult::read_only_folder:
      return "The folder is read-only.";
    case ReplaceResult::failed:
      break;
  }
  return "The system did not let Brantic write it.";
}

}  // namespace brantic::core
