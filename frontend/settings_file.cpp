#include "frontend/settings_file.h"

#include <filesystem>
#include <fstream>

#include "frontend/number_reader.h"
#include "frontend/replace_file.h"

namespace brantic {

namespace {

// Off is left out, so that with the option off the file is what it was before the option.
std::string show_analysis_text(const Settings& settings) {
  if (!settings.show_analysis) return "";
  std::string text = " ";
  return text.append(std::to_string(settings.show_analysis));
}

}  // namespace

void read_settings(std::istream& in, Settings& settings) {
  for (int* value :
       {&settings.Level, &settings.spare_option, &settings.Evaluation, &settings.show_analysis}) {
    const std::optional<int> number = read_int(in);
    if (!number) return;
    *value = *number;
  }
}

std::string settings_text(const Settings& settings) {
  return std::to_string(settings.Level) + " " + std::to_string(settings.spare_option) + " " +
         std::to_string(settings.Evaluation) + show_analysis_text(settings);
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

}  // namespace brantic
