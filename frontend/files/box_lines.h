// A path as a desktop box shows it: a long one is broken into lines, so that no box grows wider
// than the screen, and nothing of it is left out. (The page's boxes wrap their text themselves.)
#pragma once

#include <string>

namespace brantic::core {

// The longest line, in characters, that a path is given in a box.
constexpr int BOX_LINE_LENGTH = 48;

// The text in lines of at most BOX_LINE_LENGTH characters, each broken after the last folder
// separator in its second half, or else after its last character; the lines joined again are
// the text. UTF-8 characters are never cut.
std::string in_box_lines(const std::string& text);

}  // namespace brantic::core
