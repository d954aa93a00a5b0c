#include "frontend/web/json_text.h"

namespace brantic::web {

std::string json_quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\t' || c == '\n') {
      out += c == '\t' ? "\\t" : "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

std::string json_colour(const core::Rgb& rgb) {
  return "[" + std::to_string(rgb.red) + "," + std::to_string(rgb.green) + "," +
         std::to_string(rgb.blue) + "]";
}

}  // namespace brantic::web
