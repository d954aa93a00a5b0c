#include "frontend/files/settings_file.h"

#include <sstream>

#include "frontend/files/number_reader.h"
#include "frontend/files/small_file.h"

namespace brantic::core {

namespace {

constexpr int SETTINGS_COUNT = 6;
// Level, spare option and evaluation; the options after them are written only up to the last
// one that is on.
constexpr int FIXED_COUNT = 3;

std::array<int*, SETTINGS_COUNT> values_of(Settings& settings) {
  return {&settings.Level,         &settings.spare_option, &settings.Evaluation,
          &settings.show_analysis, &settings.review_game,  &settings.perfect_opponent};
}

// Asks the buffer, since tellg gives -1 once a number that ends the text has set the end-of-file
// state.
std::size_t position(std::istream& in) {
  return static_cast<std::size_t>(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
}

std::string value_text(const std::optional<ReadValue>& read, int value) {
  // "99999999999" is held as 2147483647 and goes back as "99999999999" while the value stays the
  // same; once changed, the new number is written.
  return read && read->value == value ? read->text : std::to_string(value);
}

}  // namespace

void read_settings(const std::string& text, Settings& settings) {
  std::istringstream in(text);
  const std::array<int*, SETTINGS_COUNT> values = values_of(settings);
  for (int i = 0; i < SETTINGS_COUNT; ++i) {
    skip_white_space(in);
    const std::size_t start = position(in);
    const std::optional<int> number = read_int(in);
    if (!number) return;
    *values[i] = *number;
    settings.read[i] = ReadValue{*number, text.substr(start, position(in) - start)};
  }
}

std::string settings_text(const Settings& settings) {
  Settings copy = settings;
  const std::array<int*, SETTINGS_COUNT> values = values_of(copy);
  // Options that are off at the end are left out, so that with them off the file is what it
  // was before they came.
  int count = SETTINGS_COUNT;
  while (count > FIXED_COUNT && *values[count - 1] == 0) --count;
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i) text += ' ';
    text += value_text(settings.read[i], *values[i]);
  }
  return text;
}

bool load_settings(const std::string& path, Settings& settings) {
  const SmallFile file = read_small_file(path);
  if (file.result != SmallFileResult::read) return false;
  read_settings(file.text, settings);
  return true;
}

ReplaceResult save_settings(const std::string& path, const Settings& settings) {
  return replace_file(path, settings_text(settings));
}

}  // namespace brantic::core
