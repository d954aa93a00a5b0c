#include "frontend/files/box_lines.h"

#include <cstddef>

namespace brantic::core {

namespace {

bool continues_character(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool separates_folders(char byte) {
  return byte == '/' || byte == '\\';
}

// Where the line that starts at start ends: after BOX_LINE_LENGTH characters at most, at the
// text's end when it is nearer.
std::size_t line_end(const std::string& text, std::size_t start) {
  std::size_t end = start;
  for (int characters = 0; end < text.size() && characters < BOX_LINE_LENGTH; ++characters) {
    ++end;
    while (end < text.size() && continues_character(text[end])) ++end;
  }
  return end;
}

}  // namespace

std::string in_box_lines(const std::string& text) {
  std::string lines;
  std::size_t start = 0;
  for (std::size_t end = line_end(text, start); end < text.size(); end = line_end(text, start)) {
    std::size_t cut = end;
    while (cut > start && !separates_folders(text[cut - 1])) --cut;
    // A separator early in the line would leave it mostly empty.
    if (cut - start <= (end - start) / 2) cut = end;
    lines.append(text, start, cut - start).push_back('\n');
    start = cut;
  }
  return lines.append(text, start);
}

}  // namespace brantic::core
