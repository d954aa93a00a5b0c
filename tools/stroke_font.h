// Letters drawn as strokes of round-ended lines and arcs, enough for the program's name.
#pragma once

#include <string>

namespace brantic {

// Distance from a point to the strokes of the text, all in units of the letter height: the
// text starts at x 0 with its baseline at y 0, y pointing up. Letters without strokes are
// skipped as blanks.
double text_distance(const std::string& text, double x, double y);

// Width of the text in the same units.
double text_width(const std::string& text);

}  // namespace brantic
