#include "frontend/files/settings_file.h"

#include <filesystem>
#include <fstream>

#include "frontend/files/number_reader.h"
#include "frontend/files/replace_file.h"

namespace brantic::core {

void read_settings(std::istream& in, Settings& settings) {
  for (int* value : {&settings.Level, &settings.spare_option, &settings.Evaluation}) {
    const std::optional<int> number = read_int(in);
    if (!number) return;
    *value = *number;
  }
}

std::string settings_text(const Settings& settings) {
  return std::to_string(settings.Level) + " " + std::to_string(settings.spare_option) + " " +
         std::to_string(settings.Evaluation);
}

bool load_settings(const std::string& path, Settings& settings) {
  // A folder opens for reading on some systems but is never a settings file.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  std::ifstream in(path);
  if (!in.is_open()) return false;
  read_settings(in, settings);
  return true;
}

bool save_settings(const std::string& path, const Settings& settings) {
  return replace_file(path, settings_text(settings)) == ReplaceResult::replaced;
}

}  // namespace brantic::core
